// Events that belong to the desktop around the game and never reach it: a
// gamepad's own button events (the pads are read by polling, see
// Gamepads), which would otherwise act as the handheld's buttons, and F11
// and Alt+Enter, which switch between the window and fullscreen.
#ifndef DESKTOP_EVENTS_H
#define DESKTOP_EVENTS_H

#include <SDL.h>

#include "Gamepads.h"
#include "OwnEvents.h"
#include "ScalingPresenter.h"

class DesktopEvents : public OwnEvents {
public:
    DesktopEvents(const Gamepads& pads, ScalingPresenter& presenter) : pads(pads), presenter(presenter) {}

    // A press of a switching key asks the presenter to switch; its release
    // and the pads' button events are dropped.
    bool take_own_event(const SDL_Event& event) override;

    static bool is_switch_key(const SDL_keysym& key);

private:
    const Gamepads& pads;
    ScalingPresenter& presenter;
};

#endif
