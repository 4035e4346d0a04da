#include "GameLoop.h"

#include "DeviceButtonSource.h"
#include "HandheldButtons.h"

Uint32 wait_after_pass(Uint32 pass_start, Uint32 now)
{
    Uint32 took = now - pass_start;
    return took < shortest_pass_ms ? shortest_pass_ms - took : 0;
}

void run_until_done(Game& game, PassHooks* hooks)
{
    do {
        Uint32 pass_start = SDL_GetTicks();
        if (hooks)
            hooks->before_pass();
        game.run_pass();
        if (hooks)
            hooks->after_pass();
        Uint32 wait = wait_after_pass(pass_start, SDL_GetTicks());
        if (wait > 0)
            SDL_Delay(wait);
    } while (!game.state.done);
}

int run_game()
{
    Game game;
    if (!game.start_up())
        return 1;
    // On the handheld SDL's own joystick driver reads the buttons; where it
    // has none, our own layer reads the same device, if there is one.
    DeviceButtonSource device(handheld_button_device);
    HandheldButtons buttons(device);
    bool read_buttons = SDL_NumJoysticks() == 0 && device.is_open();
    run_until_done(game, read_buttons ? &buttons : nullptr);
    game.shut_down();
    return 0;
}
