// The handheld's button layer in the loop: its device is read before every
// pass, so that the buttons changed since reach that pass as events.
#ifndef BUTTON_POLLING_H
#define BUTTON_POLLING_H

#include "HandheldButtons.h"
#include "PassHooks.h"

class ButtonPolling : public PassHooks {
public:
    explicit ButtonPolling(HandheldButtons& buttons) : buttons(buttons) {}

    void before_pass(Uint32) override { buttons.poll(); }
    void after_pass(Uint32) override {}

private:
    HandheldButtons& buttons;
};

#endif
