// Everything around a started game that a player plays, and the loop at
// the game's own pace. Every joystick SDL finds that is not the handheld's
// buttons plays as a gamepad; where SDL has no driver for the handheld's
// button device, our own layer reads it; the desktop's own events stay out
// of the game's queue, F11 and Alt+Enter switching the presenter's window
// to fullscreen and back. It must end before the game shuts SDL down.
#ifndef PLAY_SESSION_H
#define PLAY_SESSION_H

#include <memory>
#include <vector>

#include "ButtonPolling.h"
#include "DesktopEventFilter.h"
#include "DeviceButtonSource.h"
#include "Game.h"
#include "Gamepads.h"
#include "KeyboardControls.h"
#include "SdlJoystick.h"

class PlaySession : public PassHooks {
public:
    explicit PlaySession(ScalingPresenter& presenter);

    // Runs the game on `clock` until the player quits; `watcher`, if given,
    // takes part in every pass after the session (tests).
    void play(Game& game, Clock& clock, PassHooks* watcher = nullptr);

    void before_pass(Uint32 now) override;
    void after_pass(Uint32) override {}

private:
    KeyboardControls keyboard;
    Gamepads pads{keyboard, linux_pads};
    std::vector<std::unique_ptr<SdlJoystick>> joysticks;
    DesktopEventFilter filter;
    DeviceButtonSource device{DeviceButtonSource::handheld_device};
    HandheldButtons buttons{device};
    ButtonPolling polling{buttons};
    bool read_buttons;
};

#endif
