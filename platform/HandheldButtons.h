// The handheld's buttons as joystick 0, where SDL has no joystick of its
// own: each poll (before every pass) reads one button word, and every bit
// that changed since the word before becomes one SDL_JOYBUTTONDOWN (bit now 1)
// or SDL_JOYBUTTONUP (bit now 0) event, in increasing bit order, the bit
// number as the button number. The game takes one event per pass, so
// buttons that change together reach it in successive passes.
#ifndef HANDHELD_BUTTONS_H
#define HANDHELD_BUTTONS_H

#include "ButtonWordSource.h"

class HandheldButtons {
public:
    explicit HandheldButtons(ButtonWordSource& source);

    // Reads one word and queues the events of the bits that changed; a
    // failed read changes nothing.
    void poll();

private:
    ButtonWordSource& source;
    Uint32 previous_word = 0;   // all buttons up when the joystick is opened
};

#endif
