// The desktop around a started game: every joystick SDL finds that is not
// the handheld's buttons plays as a gamepad, and the desktop's own events
// stay out of the game's queue, F11 and Alt+Enter switching the
// presenter's window to fullscreen and back. It takes part in every pass;
// it must end before the game shuts SDL down.
#ifndef DESKTOP_SESSION_H
#define DESKTOP_SESSION_H

#include <memory>
#include <vector>

#include "DesktopEventFilter.h"
#include "Gamepads.h"
#include "KeyboardControls.h"
#include "SdlJoystick.h"

class DesktopSession : public PassHooks {
public:
    explicit DesktopSession(ScalingPresenter& presenter);

    void before_pass() override { pads.before_pass(); }
    void after_pass() override { pads.after_pass(); }

private:
    KeyboardControls keyboard;
    Gamepads pads{keyboard};
    std::vector<std::unique_ptr<SdlJoystick>> joysticks;
    DesktopEventFilter filter;
};

#endif
