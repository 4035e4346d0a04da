#include "NativeGame.h"

#include "DisplayRefresh.h"
#include "GameStart.h"

bool NativeGame::start()
{
    screen = start_game(sdl, presenter, game, clock);
    if (!screen)
        return false;
    open_devices();
    return true;
}

// SDL's events (the keyboard, the handheld's buttons where SDL has a
// joystick driver for them, a quit request); every joystick SDL finds that
// is not the handheld's buttons as a gamepad; F11 and Alt+Enter for the
// window; on the handheld's console the face buttons that arrive as keys;
// and, where SDL has no joystick at all, our own reader of the handheld's
// button device, if it has one.
void NativeGame::open_devices()
{
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
        edge.add_joystick(index);
    edge.take_window_keys(presenter);
    if (DisplayRefresh::on_framebuffer_console())
        edge.take_face_keys();
    if (SDL_NumJoysticks() == 0)
        edge.read_buttons_from(ButtonDevice::handheld_path);
}
