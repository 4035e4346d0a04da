#include "HandheldButtons.h"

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
            push_button_event(word & mask ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP, bit);
    }
    previous_word = word;
}

void HandheldButtons::push_button_event(Uint32 type, Uint8 button)
{
    SDL_Event event;
    SDL_memset(&event, 0, sizeof event);
    event.jbutton.type = type;
    event.jbutton.which = 0;
    event.jbutton.button = button;
    event.jbutton.state = type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}
