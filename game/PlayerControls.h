// A player's hands: what they press and let go of (the attract mode's
// player, a gamepad, the touch zones), as the game's controls.
#ifndef PLAYER_CONTROLS_H
#define PLAYER_CONTROLS_H

#include "Input.h"

class PlayerControls {
public:
    virtual ~PlayerControls() = default;
    virtual void press(Control control) = 0;
    virtual void release(Control control) = 0;
};

#endif
