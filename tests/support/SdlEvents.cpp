/*
 * Builds each event from a zeroed one of the wanted type, then fills in the fields its device
 * would set.
 */
#include "SdlEvents.h"

namespace {

SDL_Event typed_event(Uint32 type)
{
    SDL_Event event;
    // A local event starts with undefined bytes, and the fields not set later would carry them.
    SDL_memset(&event, 0, sizeof event);
    event.type = type;
    return event;
}

} // namespace

SDL_Event key_event(Uint32 type, SDLKey key)
{
    SDL_Event event = typed_event(type);
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event joystick_button_event(Uint32 type, Uint8 button, Uint8 which)
{
    SDL_Event event = typed_event(type);
    event.jbutton.which = which;
    event.jbutton.button = button;
    event.jbutton.state = type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

SDL_Event quit_event()
{
    return typed_event(SDL_QUIT);
}

bool push_event(SDL_Event event)
{
    // SDL copies the event into its queue, so the address of a parameter will do.
    return SDL_PushEvent(&event) == 0;
}
