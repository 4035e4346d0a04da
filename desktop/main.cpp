// Vantrelle: decorate the tree.
#include "ButtonPolling.h"
#include "DesktopSession.h"
#include "DeviceButtonSource.h"
#include "Game.h"
#include "GameLoop.h"
#include "PassHooksPair.h"
#include "RealTimePacing.h"
#include "ScalingPresenter.h"

int main()
{
    VideoModes display;
    ScalingPresenter presenter(display);
    Game game(presenter);
    if (!game.start_up())
        return 1;
    {
        DesktopSession desktop(presenter);
        // On the handheld SDL's own joystick driver reads the buttons; where
        // it has none, our own layer reads the same device, if there is one.
        DeviceButtonSource device(DeviceButtonSource::handheld_device);
        HandheldButtons buttons(device);
        ButtonPolling polling(buttons);
        PassHooksPair desktop_and_buttons(desktop, polling);
        bool read_buttons = SDL_NumJoysticks() == 0 && device.is_open();
        RealTimePacing pacing;
        GameLoop(game, pacing, read_buttons ? static_cast<PassHooks*>(&desktop_and_buttons) : &desktop)
            .run_until_done();
    }
    game.shut_down();
    return 0;
}
