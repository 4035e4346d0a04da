// The player's controls as the handheld's buttons: a press sets the bit of
// the control's first button of the input table in the button word, a
// release clears it, and the word is read by the button layer
// (HandheldButtons) like the device's.
#ifndef BUTTON_CONTROLS_H
#define BUTTON_CONTROLS_H

#include "ButtonWordSource.h"
#include "PlayerControls.h"

class ButtonControls : public PlayerControls, public ButtonWordSource {
public:
    void press(Control control) override;
    void release(Control control) override;
    bool read(Uint32& word) override;

private:
    Uint32 held = 0;
};

#endif
