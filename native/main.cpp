// Vantrelle: decorate the tree, on a desktop or on the handheld.
#include "Clock.h"
#include "Game.h"
#include "PlaySession.h"
#include "ScalingPresenter.h"

int main()
{
    VideoModes display;
    ScalingPresenter presenter(display);
    Clock clock;
    Game game(presenter);
    if (!game.start_up(clock))
        return 1;
    {
        PlaySession session(presenter);
        session.play(game, clock);
    }
    game.shut_down();
    return 0;
}
