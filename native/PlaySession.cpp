#include "PlaySession.h"

#include "DisplayRatePacing.h"
#include "DisplayRefresh.h"
#include "GameLoop.h"
#include "PassHooksPair.h"

PlaySession::PlaySession(ScalingPresenter& presenter) : filter(pads, presenter)
{
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        joysticks.emplace_back(new SdlJoystick(index));
        if (joysticks.back()->is_open())
            pads.add(index, *joysticks.back());
    }
    // On the handheld SDL's own joystick driver reads the buttons; where it
    // has none, our own layer reads the same device, if there is one.
    read_buttons = SDL_NumJoysticks() == 0 && device.is_open();
}

void PlaySession::before_pass(Uint32 now)
{
    pads.poll();
    if (read_buttons)
        polling.before_pass(now);
}

void PlaySession::play(Game& game, Clock& clock, PassHooks* watcher)
{
    // 200 passes a second, a picture per refresh of the display.
    DisplayRatePacing pacing(clock, DisplayRefresh::rate_hz());
    if (!watcher) {
        GameLoop(game, pacing, this).run_until_done();
        return;
    }
    PassHooksPair watched(*this, *watcher);
    GameLoop(game, pacing, &watched).run_until_done();
}
