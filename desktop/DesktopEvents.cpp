/*
 * Picks out the desktop's own events: true means taken, so the game does not get it.
 */
#include "DesktopEvents.h"

bool DesktopEvents::is_switch_key(const SDL_keysym& key)
{
    return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT));
}

bool DesktopEvents::take_own_event(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: return pads.is_pad(event.jbutton.which);
    case SDL_KEYDOWN:
        if (!is_switch_key(event.key.keysym))
            return false;
        // Only sets a flag; the presenter changes mode at its next present().
        presenter.request_switch();
        return true;
    case SDL_KEYUP: return is_switch_key(event.key.keysym);
    default: return false;
    }
}
