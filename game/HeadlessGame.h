// The real game with no window and no sound device, for the tools that
// look at its pictures and for the benchmarks: SDL's dummy drivers, a
// stepped clock, SDL and everything of the game owned in the order that
// shuts SDL down last, and no input but what is queued (the dummy drivers
// queue no events).
#ifndef HEADLESS_GAME_H
#define HEADLESS_GAME_H

#include "Clock.h"
#include "Game.h"
#include "GameLoop.h"
#include "InputEdge.h"
#include "InputQueue.h"
#include "ScreenPresenter.h"
#include "SdlSystem.h"

class HeadlessGame {
public:
    // The clock stands at start_ticks until it is moved.
    explicit HeadlessGame(Uint32 start_ticks) : clock(Clock::stepped(start_ticks)) {}

    // Makes SDL start on its dummy drivers: no window and no sound device.
    static void use_dummy_drivers();

    // Starts the game from the working directory at the given depth; false
    // after it printed why it could not.
    bool start(int video_depth);
    // The game's loop, with `watcher` (if any).
    GameLoop loop(PassWatcher* watcher = nullptr);

private:
    SdlSystem sdl;
    ScreenPresenter presenter;

public:
    Clock clock;
    Game game;
    InputQueue inputs;
    InputEdge edge{inputs, linux_pads};
    SDL_Surface* screen = nullptr;
};

#endif
