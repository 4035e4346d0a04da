// The player's controls as key presses pushed into SDL's event queue, the
// first key of the input table for each.
#ifndef KEYBOARD_CONTROLS_H
#define KEYBOARD_CONTROLS_H

#include <SDL.h>

#include "PlayerControls.h"

class KeyboardControls : public PlayerControls {
public:
    void press(Control control) override;
    void release(Control control) override;
};

#endif
