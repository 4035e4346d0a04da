#include "HeadlessGame.h"

#include <cstdlib>

#include "GameStart.h"

bool HeadlessGame::start(int video_depth)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    screen = start_game(sdl, presenter, game, clock, video_depth);
    return screen != nullptr;
}

GameLoop HeadlessGame::loop(PassWatcher* watcher)
{
    return GameLoop(game, screen, presenter, edge, watcher);
}
