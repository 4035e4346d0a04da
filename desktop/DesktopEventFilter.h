// Events that belong to the desktop around the game and never reach the
// game's queue: a gamepad's own button events (the pads are read by
// polling, see Gamepads), which would otherwise act as the handheld's
// buttons, and F11 and Alt+Enter, which switch between the window and
// fullscreen. Installed as SDL's event filter while it lives, which SDL
// calls for every event it is about to queue.
#ifndef DESKTOP_EVENT_FILTER_H
#define DESKTOP_EVENT_FILTER_H

#include <SDL.h>

#include "Gamepads.h"
#include "ScalingPresenter.h"

class DesktopEventFilter {
public:
    DesktopEventFilter(const Gamepads& pads, ScalingPresenter& presenter);
    ~DesktopEventFilter();
    DesktopEventFilter(const DesktopEventFilter&) = delete;
    DesktopEventFilter& operator=(const DesktopEventFilter&) = delete;

    // Whether the event goes on to the game's queue; a press of a switching
    // key asks the presenter to switch.
    bool lets_through(const SDL_Event& event);

    static bool is_switch_key(const SDL_keysym& key);

private:
    static int filter(const SDL_Event* event);
    static DesktopEventFilter* installed;

    const Gamepads& pads;
    ScalingPresenter& presenter;
};

#endif
