/*
 * Wraps a control's key in a down or up event and pushes it; pairing the two is left to the
 * caller.
 */
#include "KeyboardControls.h"

#include "SdlEvents.h"

void KeyboardControls::press(Control control) { push_event(key_event(SDL_KEYDOWN, key_for(control))); }
void KeyboardControls::release(Control control) { push_event(key_event(SDL_KEYUP, key_for(control))); }
