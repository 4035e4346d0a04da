#include "DeviceButtonSource.h"

#include <fcntl.h>
#include <unistd.h>

// Non-blocking: a device with nothing to say must not hold up a pass.
DeviceButtonSource::DeviceButtonSource(const char* path)
    : descriptor(open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC))
{
}

DeviceButtonSource::~DeviceButtonSource()
{
    if (is_open())
        close(descriptor);
}

bool DeviceButtonSource::read(Uint32& word)
{
    Uint32 got = 0;
    if (!is_open() || ::read(descriptor, &got, sizeof got) != ssize_t(sizeof got))
        return false;
    word = got;
    return true;
}
