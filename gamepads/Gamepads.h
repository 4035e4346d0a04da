// Gamepads, played as players expect on every platform: the d-pad and the
// left stick move the hand, the four face buttons throw and Start ends the
// game, wherever the platform numbers them (PadNumbering). Before
// every pass the pads' state is read, and what changed is pressed or let
// go of as the game's controls: the input table itself stays the
// handheld's, and a pad's own button events are kept out of it (the
// input edge drops them; the browser queues no joystick events).
// The handheld's button device, joystick 0 with 19 buttons and no axes,
// is never taken for a pad.
#ifndef GAMEPADS_H
#define GAMEPADS_H

#include <vector>

#include "JoystickState.h"
#include "PadNumbering.h"
#include "InputQueue.h"

class Gamepads {
public:
    static constexpr int face_buttons = 4;
    // How far the stick must lean before the hand moves: a resting stick
    // is seldom quite at 0.
    static constexpr Sint16 stick_dead_zone = 8000;

    Gamepads(InputQueue& inputs, const PadNumbering& numbering);

    static bool is_handheld_buttons(int index, const JoystickState& joystick);

    // Takes joystick `index` as a pad, unless it is the handheld's buttons;
    // the joystick must outlive this.
    void add(int index, const JoystickState& joystick);
    bool is_pad(int index) const;

    // Presses what the pads hold now and did not before, and lets go of
    // what they no longer hold.
    void poll();

    // Whether a pad holds the control.
    bool holds(const JoystickState& pad, Control control) const;

private:
    struct Pad {
        int index;
        const JoystickState* state;
    };

    bool any_pad_holds(Control control) const;
    bool dpad_points(const JoystickState& pad, Uint8 direction, int button) const;
    Sint16 stick_x(const JoystickState& pad) const;
    bool any_face_button(const JoystickState& pad) const;

    InputQueue& inputs;
    const PadNumbering& numbering;
    std::vector<Pad> pads;
    bool held[int(Control::quit) + 1] = {};
};

#endif
