// The handheld's buttons, where SDL has no joystick driver for them: each
// poll (before every pass) reads one button word, and every bit that
// changed since the word before is told as a press (bit now 1) or a
// release (bit now 0), in increasing bit order, the bit number as the
// button number.
#ifndef HANDHELD_BUTTONS_H
#define HANDHELD_BUTTONS_H

#include "ButtonChanges.h"
#include "ButtonWordSource.h"

class HandheldButtons {
public:
    explicit HandheldButtons(ButtonWordSource& source);

    // Reads one word and tells `changes` the bits that changed; a failed
    // read changes nothing.
    void poll(ButtonChanges& changes);

private:
    ButtonWordSource& source;
    Uint32 previous_word = 0;   // all buttons up when the device is opened
};

#endif
