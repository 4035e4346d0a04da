/*
 * Runs the real game on dummy drivers and builds its loop from this object's own members.
 */
#include "HeadlessGame.h"

#include <cstdlib>

#include "GameStart.h"

void HeadlessGame::use_dummy_drivers()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

bool HeadlessGame::start(int video_depth)
{
    // Must come before start_game(), since SDL reads these variables as it initialises.
    use_dummy_drivers();
    screen = start_game(sdl, presenter, game, clock, video_depth);
    return screen != nullptr;
}

GameLoop HeadlessGame::loop(PassWatcher* watcher)
{
    return GameLoop(game, screen, presenter, edge, watcher);
}
