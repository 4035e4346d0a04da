/*
 * Opens every joystick SDL lists and adds those that opened to the pads under SDL's index.
 */
#include "DesktopSession.h"

DesktopSession::DesktopSession(ScalingPresenter& presenter) : filter(pads, presenter)
{
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        joysticks.emplace_back(new SdlJoystick(index));
        if (joysticks.back()->is_open())
            pads.add(index, *joysticks.back());
    }
}
