// Everything around a started game that a player plays with, and the loop
// at the game's own pace. Before every pass the session reads the player's
// devices into the game's inputs: SDL's events (the keyboard, the
// handheld's buttons where SDL has a joystick driver for them, a quit
// request), every joystick SDL finds that is not the handheld's buttons
// as a gamepad, and, where SDL has no driver for the handheld's button
// device, our own reader of it. The desktop keeps its own events (F11 and
// Alt+Enter switch the presenter's window to fullscreen and back); on the
// handheld's console the face buttons that arrive as keys throw.
#ifndef PLAY_SESSION_H
#define PLAY_SESSION_H

#include <memory>
#include <vector>

#include "ButtonPolling.h"
#include "DesktopEvents.h"
#include "DeviceButtonSource.h"
#include "EventReader.h"
#include "FaceButtonKeys.h"
#include "Game.h"
#include "GameLoop.h"
#include "Gamepads.h"
#include "InputQueue.h"
#include "SdlJoystick.h"

class PlaySession : public PassHooks, public OwnEvents {
public:
    explicit PlaySession(ScalingPresenter& presenter);

    // Runs the game, drawing on `screen`, on `clock` at the game's own pace
    // until the player quits; `watcher`, if given, takes part in every
    // pass after the session (tests).
    void play(Game& game, SDL_Surface* screen, Clock& clock, PassHooks* watcher = nullptr);
    // The loop play() runs, at any pacing.
    GameLoop loop(Game& game, SDL_Surface* screen, Pacing& pacing, PassHooks* watcher = nullptr);

    void before_pass(Uint32 now) override;
    void after_pass(Uint32 now) override;
    bool take_own_event(const SDL_Event& event) override;

private:
    ScalingPresenter& presenter;
    InputQueue inputs;
    Gamepads pads{inputs, linux_pads};
    std::vector<std::unique_ptr<SdlJoystick>> joysticks;
    DesktopEvents desktop;
    FaceButtonKeys face_keys{inputs};
    bool on_console;
    EventReader events{inputs, this};
    DeviceButtonSource device{DeviceButtonSource::handheld_device};
    HandheldButtons buttons{device};
    ButtonPolling polling{buttons, inputs};
    bool read_buttons;
    PassHooks* watcher = nullptr;
};

#endif
