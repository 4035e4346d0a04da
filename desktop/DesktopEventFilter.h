// Events that belong to the desktop around the game and never reach the
// game's queue: a gamepad's own button events (the pads are read by
// polling, see Gamepads), which would otherwise act as the handheld's
// buttons, and F11 and Alt+Enter, which switch between the window and
// fullscreen. While it lives, SDL's one event filter (QuitWatch's) asks it
// about every event SDL is about to queue, after recording quit requests.
#ifndef DESKTOP_EVENT_FILTER_H
#define DESKTOP_EVENT_FILTER_H

#include <SDL.h>

#include "EventFilter.h"
#include "Gamepads.h"
#include "ScalingPresenter.h"

class DesktopEventFilter : public EventFilter {
public:
    DesktopEventFilter(const Gamepads& pads, ScalingPresenter& presenter);
    ~DesktopEventFilter() override;
    DesktopEventFilter(const DesktopEventFilter&) = delete;
    DesktopEventFilter& operator=(const DesktopEventFilter&) = delete;

    // Whether the event goes on to the game's queue; a press of a switching
    // key asks the presenter to switch.
    bool lets_through(const SDL_Event& event) override;

    static bool is_switch_key(const SDL_keysym& key);

private:
    const Gamepads& pads;
    ScalingPresenter& presenter;
};

#endif
