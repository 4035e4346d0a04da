#include "Gamepads.h"

namespace {

const int handheld_index = 0;
const int handheld_buttons = 19;
const Control pad_controls[] = {Control::left, Control::right, Control::throw_bulb, Control::quit};

bool hat_points(const JoystickState& pad, Uint8 direction)
{
    for (int hat = 0; hat < pad.hat_count(); ++hat)
        if (pad.hat(hat) & direction)
            return true;
    return false;
}

Sint16 stick_x(const JoystickState& pad)
{
    return pad.axis_count() > Gamepads::stick_x_axis ? pad.axis(Gamepads::stick_x_axis) : 0;
}

bool any_face_button(const JoystickState& pad)
{
    for (int button = 0; button < Gamepads::face_buttons && button < pad.button_count(); ++button)
        if (pad.button(button))
            return true;
    return false;
}

} // namespace

Gamepads::Gamepads(PlayerControls& controls) : controls(controls)
{
}

bool Gamepads::is_handheld_buttons(int index, const JoystickState& joystick)
{
    return index == handheld_index && joystick.button_count() == handheld_buttons &&
           joystick.axis_count() == 0;
}

void Gamepads::add(int index, const JoystickState& joystick)
{
    if (!is_handheld_buttons(index, joystick))
        pads.push_back(Pad{index, &joystick});
}

bool Gamepads::is_pad(int index) const
{
    for (const Pad& pad : pads)
        if (pad.index == index)
            return true;
    return false;
}

bool Gamepads::holds(const JoystickState& pad, Control control)
{
    switch (control) {
    case Control::left: return hat_points(pad, SDL_HAT_LEFT) || stick_x(pad) < -stick_dead_zone;
    case Control::right: return hat_points(pad, SDL_HAT_RIGHT) || stick_x(pad) > stick_dead_zone;
    case Control::throw_bulb: return any_face_button(pad);
    case Control::quit: return pad.button_count() > start_button && pad.button(start_button);
    case Control::none: break;
    }
    return false;
}

bool Gamepads::any_pad_holds(Control control) const
{
    for (const Pad& pad : pads)
        if (holds(*pad.state, control))
            return true;
    return false;
}

// Lets go before pressing, so that a stick swung from one side to the
// other in one pass ends up moving the hand the new way.
void Gamepads::poll()
{
    bool now[int(Control::quit) + 1] = {};
    for (Control control : pad_controls)
        now[int(control)] = any_pad_holds(control);
    for (Control control : pad_controls)
        if (held[int(control)] && !now[int(control)])
            controls.release(control);
    for (Control control : pad_controls)
        if (now[int(control)] && !held[int(control)])
            controls.press(control);
    for (Control control : pad_controls)
        held[int(control)] = now[int(control)];
}
