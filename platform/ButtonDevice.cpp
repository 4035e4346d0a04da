/*
 * Turns the words read from a button device into changes, by keeping the last whole word from one
 * read to the next.
 */
#include "ButtonDevice.h"

#include <fcntl.h>
#include <unistd.h>

ButtonDevice::~ButtonDevice()
{
    close_device();
}

bool ButtonDevice::open(const char* path)
{
    close_device();
    descriptor = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    previous_word = 0;
    return is_open();
}

void ButtonDevice::close_device()
{
    if (is_open())
        close(descriptor);
    descriptor = -1;
}

Uint32 ButtonDevice::read_changes(Uint32& held)
{
    Uint32 word = 0;
    if (!is_open() || read(descriptor, &word, sizeof word) != ssize_t(sizeof word))
        return 0;
    // Bits that differ are 1: 0b0110 followed by 0b0101 gives 0b0011, button 0 pressed and button
    // 1 let go of.
    Uint32 changed = word ^ previous_word;
    previous_word = word;
    held = word;
    return changed;
}
