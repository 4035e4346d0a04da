// The player's controls as key presses pushed into SDL's event queue.
#ifndef KEYBOARD_CONTROLS_H
#define KEYBOARD_CONTROLS_H

#include <SDL.h>

#include "PlayerControls.h"

class KeyboardControls : public PlayerControls {
public:
    void press(Control control) override;
    void release(Control control) override;

    // The key that stands for a control.
    static SDLKey key_for(Control control);
};

#endif
