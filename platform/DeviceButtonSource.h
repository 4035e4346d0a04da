// The button word read from a device file, 4 bytes in the machine's own
// byte order per read. A device that cannot be opened, or a read that does
// not give a whole word, gives no word and no error: the game then goes on
// with the keyboard alone.
#ifndef DEVICE_BUTTON_SOURCE_H
#define DEVICE_BUTTON_SOURCE_H

#include "ButtonWordSource.h"

class DeviceButtonSource : public ButtonWordSource {
public:
    // The handheld's button device.
    static constexpr const char* handheld_device = "/dev/GPIO";

    explicit DeviceButtonSource(const char* path);
    ~DeviceButtonSource() override;
    DeviceButtonSource(const DeviceButtonSource&) = delete;
    DeviceButtonSource& operator=(const DeviceButtonSource&) = delete;

    bool is_open() const { return descriptor >= 0; }
    bool read(Uint32& word) override;

private:
    int descriptor;
};

#endif
