// What the gamepad layer reads of a joystick: how many buttons, axes and
// hats it has, and where each of them is now.
#ifndef JOYSTICK_STATE_H
#define JOYSTICK_STATE_H

#include <SDL.h>

class JoystickState {
public:
    virtual ~JoystickState() = default;
    virtual int button_count() const = 0;
    virtual int axis_count() const = 0;
    virtual int hat_count() const = 0;
    virtual bool button(int index) const = 0;
    virtual Sint16 axis(int index) const = 0;
    virtual Uint8 hat(int index) const = 0;
};

#endif
