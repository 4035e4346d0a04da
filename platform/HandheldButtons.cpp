#include "HandheldButtons.h"

#include "SdlEvents.h"

HandheldButtons::HandheldButtons(ButtonWordSource& source) : source(source)
{
}

void HandheldButtons::poll()
{
    Uint32 word = 0;
    if (!source.read(word))
        return;
    Uint32 changed = word ^ previous_word;
    for (Uint8 bit = 0; bit < 32; ++bit) {
        Uint32 mask = Uint32(1) << bit;
        if (changed & mask)
            push_event(joystick_button_event(word & mask ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP, bit));
    }
    previous_word = word;
}

