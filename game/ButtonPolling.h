// The handheld's button device in the loop, where SDL has no driver for
// it: read before every pass, each button that changed becomes the input
// the input table gives it.
#ifndef BUTTON_POLLING_H
#define BUTTON_POLLING_H

#include "ButtonChanges.h"
#include "HandheldButtons.h"
#include "InputQueue.h"
#include "PassHooks.h"

class ButtonPolling : public PassHooks, public ButtonChanges {
public:
    ButtonPolling(HandheldButtons& buttons, InputQueue& inputs) : buttons(buttons), inputs(inputs) {}

    void before_pass(Uint32) override { buttons.poll(*this); }
    void after_pass(Uint32) override {}
    void button_changed(Uint8 button, bool held) override { inputs.add(PlayerInput{button_control(button), held}); }

private:
    HandheldButtons& buttons;
    InputQueue& inputs;
};

#endif
