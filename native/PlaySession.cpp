#include "PlaySession.h"

#include "DisplayRatePacing.h"
#include "DisplayRefresh.h"

PlaySession::PlaySession(ScalingPresenter& presenter)
    : presenter(presenter), desktop(pads, presenter), on_console(DisplayRefresh::on_framebuffer_console())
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
    events.read_events();
    pads.poll();
    if (read_buttons)
        polling.before_pass(now);
    if (watcher)
        watcher->before_pass(now);
}

void PlaySession::after_pass(Uint32 now)
{
    if (watcher)
        watcher->after_pass(now);
}

bool PlaySession::take_own_event(const SDL_Event& event)
{
    return desktop.take_own_event(event) || (on_console && face_keys.take_own_event(event));
}

void PlaySession::play(Game& game, SDL_Surface* screen, Clock& clock, PassHooks* watcher)
{
    // 200 passes a second, a picture per refresh of the display.
    DisplayRatePacing pacing(clock, DisplayRefresh::rate_hz());
    loop(game, screen, pacing, watcher).run_until_done();
}

GameLoop PlaySession::loop(Game& game, SDL_Surface* screen, Pacing& pacing, PassHooks* watcher)
{
    this->watcher = watcher;
    return GameLoop(game, screen, presenter, inputs, pacing, this);
}
