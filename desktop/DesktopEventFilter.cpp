/*
 * Sorts SDL's events into those the game may queue and those the desktop keeps, registered with
 * QuitWatch from construction to destruction.
 */
#include "DesktopEventFilter.h"

#include "QuitWatch.h"

DesktopEventFilter::DesktopEventFilter(const Gamepads& pads, ScalingPresenter& presenter)
    : pads(pads), presenter(presenter)
{
    QuitWatch::pass_events_to(this);
}

DesktopEventFilter::~DesktopEventFilter()
{
    // QuitWatch must not keep a pointer to an object that is going away.
    QuitWatch::pass_events_to(nullptr);
}

bool DesktopEventFilter::is_switch_key(const SDL_keysym& key)
{
    return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT));
}

bool DesktopEventFilter::lets_through(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_JOYBUTTONDOWN:
    // Joysticks that Gamepads does not count as pads still reach the game.
    case SDL_JOYBUTTONUP: return !pads.is_pad(event.jbutton.which);
    case SDL_KEYDOWN:
        if (!is_switch_key(event.key.keysym))
            return true;
        presenter.request_switch();
        return false;
    case SDL_KEYUP: return !is_switch_key(event.key.keysym);
    default: return true;
    }
}
