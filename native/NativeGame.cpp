#include "NativeGame.h"

#include "GameStart.h"

bool NativeGame::start()
{
    screen = start_game(sdl, presenter, game, clock);
    return screen != nullptr;
}
