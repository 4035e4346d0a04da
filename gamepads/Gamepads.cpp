/*
 * Polls the pads and queues only what changed: poll asks holds about each control on the pads,
 * compares the answers with those kept in held from the poll before, and then stores the new ones.
 * The pads act together as one, so a control stays held while at least one pad holds it. Only
 * pointers to the joystick states are kept, so those states must outlive their use here.
 */
#include "Gamepads.h"

namespace {

const int handheld_index = 0;
const int handheld_buttons = 19;
const Control pad_controls[] = {Control::left, Control::right, Control::throw_bulb, Control::quit};

bool hat_points(const JoystickState& pad, Uint8 direction)
{
    // SDL's hat values are bit masks, so a diagonal such as left and up still matches left.
    for (int hat = 0; hat < pad.hat_count(); ++hat)
        if (pad.hat(hat) & direction)
            return true;
    return false;
}

// A button the pad has, held; none (-1) is never held.
bool pressed(const JoystickState& pad, int button)
{
    return button >= 0 && button < pad.button_count() && pad.button(button);
}

} // namespace

Gamepads::Gamepads(InputQueue& inputs, const PadNumbering& numbering)
    : inputs(inputs), numbering(numbering)
{
}

bool Gamepads::is_handheld_buttons(int index, const JoystickState& joystick)
{
    // All three conditions must hold, so a joystick with 19 buttons at index 1 is still added as a
    // pad.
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

bool Gamepads::dpad_points(const JoystickState& pad, Uint8 direction, int button) const
{
    return hat_points(pad, direction) || pressed(pad, button);
}

Sint16 Gamepads::stick_x(const JoystickState& pad) const
{
    // A pad without this axis reads as 0, a centred stick.
    return pad.axis_count() > numbering.stick_x_axis ? pad.axis(numbering.stick_x_axis) : 0;
}

bool Gamepads::any_face_button(const JoystickState& pad) const
{
    for (int button = numbering.first_face_button; button < numbering.first_face_button + face_buttons; ++button)
        if (pressed(pad, button))
            return true;
    return false;
}

// The one meaning of a pad's parts.
bool Gamepads::holds(const JoystickState& pad, Control control) const
{
    switch (control) {
    case Control::left:
        return dpad_points(pad, SDL_HAT_LEFT, numbering.dpad_left_button) || stick_x(pad) < -stick_dead_zone;
    case Control::right:
        return dpad_points(pad, SDL_HAT_RIGHT, numbering.dpad_right_button) || stick_x(pad) > stick_dead_zone;
    case Control::throw_bulb: return any_face_button(pad);
    case Control::quit: return pressed(pad, numbering.start_button);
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
    // Indexed by the control's value, so quit has to be the highest of those in pad_controls.
    bool now[int(Control::quit) + 1] = {};
    for (Control control : pad_controls)
        now[int(control)] = any_pad_holds(control);
    for (Control control : pad_controls)
        if (held[int(control)] && !now[int(control)])
            inputs.release(control);
    for (Control control : pad_controls)
        if (now[int(control)] && !held[int(control)])
            inputs.press(control);
    // Stored last, since both loops above compare with the state of the poll before.
    for (Control control : pad_controls)
        held[int(control)] = now[int(control)];
}
