#include "ButtonControls.h"

// The first button of each group of the input table.
Uint8 ButtonControls::button_for(Control control)
{
    switch (control) {
    case Control::left: return 1;
    case Control::right: return 5;
    case Control::throw_bulb: return 12;
    case Control::quit: return 9;
    case Control::none: break;
    }
    return 0;
}

void ButtonControls::press(Control control) { held |= Uint32(1) << button_for(control); }
void ButtonControls::release(Control control) { held &= ~(Uint32(1) << button_for(control)); }

bool ButtonControls::read(Uint32& word)
{
    word = held;
    return true;
}
