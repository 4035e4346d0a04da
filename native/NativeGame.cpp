#include "NativeGame.h"

#include "DisplayRefresh.h"
#include "GameStart.h"

bool NativeGame::start()
{
    sdl.defer_joystick();
    screen = start_game(sdl, presenter, game, clock);
    if (!screen)
        return false;
    edge.take_window_keys(presenter);
    if (DisplayRefresh::on_framebuffer_console())
        edge.take_face_keys();
    return true;
}

// SDL's joystick, and every joystick it finds that is not the handheld's
// buttons as a gamepad (the buttons' own events reach the input table once
// joystick 0 is open; joydev reports a button held since before as
// pressed); where SDL has no joystick at all, our own reader of the
// handheld's button device, if it has one.
void NativeGame::open_buttons()
{
    sdl.open_joystick();
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
        edge.add_joystick(index);
    if (SDL_NumJoysticks() == 0)
        edge.read_buttons_from(ButtonDevice::handheld_path);
}

// 200 passes a second of game time, a picture per refresh of the display.
// The buttons are opened right after the first picture is shown, so that
// SDL's search for joysticks does not delay it.
void NativeGame::play(PassWatcher* watcher)
{
    double refresh_hz = DisplayRefresh::rate_hz();
    GameLoop loop(game, screen, presenter, edge, watcher);
    loop.turn_and_wait(clock, refresh_hz);
    open_buttons();
    loop.run_until_done(clock, refresh_hz);
}
