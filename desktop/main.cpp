// Vantrelle: decorate the tree.
#include "Game.h"
#include "PlaySession.h"
#include "ScalingPresenter.h"

int main()
{
    VideoModes display;
    ScalingPresenter presenter(display);
    Game game(presenter);
    if (!game.start_up())
        return 1;
    {
        // The inner block destroys the session at its closing brace, before shut_down() runs.
        PlaySession session(presenter);
        session.play(game);
    }
    game.shut_down();
    return 0;
}
