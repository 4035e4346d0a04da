/*
 * Keeps the held buttons as bits; controls that share a button share its bit, so releasing one
 * clears it for both.
 */
#include "ButtonControls.h"

void ButtonControls::press(Control control) { held |= Uint32(1) << button_for(control); }
void ButtonControls::release(Control control) { held &= ~(Uint32(1) << button_for(control)); }

bool ButtonControls::read(Uint32& word)
{
    word = held;
    return true;
}
