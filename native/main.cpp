// Vantrelle: decorate the tree, on a desktop or on the handheld.
#include "Clock.h"
#include "GameStart.h"
#include "PlaySession.h"
#include "ScalingPresenter.h"

int main()
{
    // Each lives until everything declared after it is gone: SDL shuts
    // down last.
    SdlSystem sdl;
    VideoModes display;
    ScalingPresenter presenter(display);
    Clock clock;
    Game game;
    SDL_Surface* screen = start_game(sdl, presenter, game, clock);
    if (!screen)
        return 1;
    PlaySession(presenter).play(game, screen, clock);
    return 0;
}
