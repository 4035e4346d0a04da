// A joystick of the test's own making: its counts are fixed when it is
// made, and the test sets where its buttons, axes and hats are.
#ifndef STAND_IN_JOYSTICK_H
#define STAND_IN_JOYSTICK_H

#include <vector>

#include "JoystickState.h"

struct StandInJoystick : JoystickState {
    StandInJoystick(int buttons, int axes, int hats)
        : buttons(size_t(buttons)), axes(size_t(axes)), hats(size_t(hats))
    {
    }

    // The handheld's button device, a common pad (the Xbox pad's counts)
    // and a browser's standard gamepad.
    static StandInJoystick handheld() { return StandInJoystick(19, 0, 0); }
    static StandInJoystick pad() { return StandInJoystick(11, 6, 1); }
    static StandInJoystick browser_pad() { return StandInJoystick(17, 4, 0); }

    int button_count() const override { return int(buttons.size()); }
    int axis_count() const override { return int(axes.size()); }
    int hat_count() const override { return int(hats.size()); }
    bool button(int index) const override { return buttons[size_t(index)]; }
    Sint16 axis(int index) const override { return axes[size_t(index)]; }
    Uint8 hat(int index) const override { return hats[size_t(index)]; }

    std::vector<bool> buttons;
    std::vector<Sint16> axes;
    std::vector<Uint8> hats;
};

#endif
