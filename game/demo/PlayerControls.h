// The hands of the attract mode's player: what it presses and lets go of.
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
