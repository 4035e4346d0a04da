#include "KeyboardControls.h"

SDLKey KeyboardControls::key_for(Control control)
{
    switch (control) {
    case Control::left: return SDLK_LEFT;
    case Control::right: return SDLK_RIGHT;
    case Control::throw_bulb: return SDLK_SPACE;
    case Control::quit: return SDLK_ESCAPE;
    case Control::none: break;
    }
    return SDLK_UNKNOWN;
}

static void push_key(Uint32 type, SDLKey key)
{
    SDL_Event event;
    SDL_memset(&event, 0, sizeof event);
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

void KeyboardControls::press(Control control) { push_key(SDL_KEYDOWN, key_for(control)); }
void KeyboardControls::release(Control control) { push_key(SDL_KEYUP, key_for(control)); }
