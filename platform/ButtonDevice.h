// Our own reader of the handheld's button device, for where SDL has no
// joystick driver for it: each read takes one 32-bit word, 4 bytes in the
// machine's own byte order, in which bit i is 1 while button i is held, and
// tells which buttons changed since the word before (all of them up when
// the device is opened). Reads never wait: a device with nothing to say
// must not hold up a pass. A device that cannot be opened, or a read that
// does not give a whole word, changes nothing and is no error: the game
// then goes on with the keyboard alone.
#ifndef BUTTON_DEVICE_H
#define BUTTON_DEVICE_H

#include <SDL.h>

class ButtonDevice {
public:
    // The handheld's button device.
    static constexpr const char* handheld_path = "/dev/GPIO";

    // No device until one is opened.
    ButtonDevice() = default;
    ~ButtonDevice();
    ButtonDevice(const ButtonDevice&) = delete;
    ButtonDevice& operator=(const ButtonDevice&) = delete;

    // Opens the device at `path` in place of any other; false when it cannot.
    bool open(const char* path);
    bool is_open() const { return descriptor >= 0; }

    // Reads one word: answers the buttons that changed since the word
    // before, a bit each, and sets `held` to the word; with no whole word,
    // answers 0 and leaves `held` alone.
    Uint32 read_changes(Uint32& held);

private:
    void close_device();

    int descriptor = -1;
    Uint32 previous_word = 0;
};

#endif
