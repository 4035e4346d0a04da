// The one loop around the game's passes: the native program, the attract
// mode, the browser's page and the tests all run it. A pass: the input
// edge reads every device into the inputs, the game updates with the
// oldest input, the picture is drawn onto the screen and presented if the
// pacing says so, the bulb is offered to the sockets, then the watcher (if
// any) looks. How a program waits between two turns is its own.
#ifndef GAME_LOOP_H
#define GAME_LOOP_H

#include "Clock.h"
#include "DisplayWait.h"
#include "Game.h"
#include "InputEdge.h"
#include "Pacing.h"
#include "PassWatcher.h"
#include "Presenter.h"

class GameLoop {
public:
    // The game draws onto `screen`, which `presenter` shows; `watcher`, if
    // given, looks after every pass.
    GameLoop(Game& game, SDL_Surface* screen, Presenter& presenter, InputEdge& edge, PassWatcher* watcher = nullptr);

    // One turn at `now` on the program's clock: the passes the pacing says
    // are due, at most one of them presented. A pass that ends the game
    // ends the turn. Answers how many passes ran.
    int turn(Uint32 now);

    // A turn at the time on `clock`, then the program's `wait` (a display's
    // refresh; on a stepped clock, a turn's share of a second at its rate).
    // Answers how many passes ran.
    int turn_and_wait(Clock& clock, DisplayWait& wait);
    // Turns and waits until a pass ends with done set.
    void run_until_done(Clock& clock, DisplayWait& wait);

    // One pass, at its planned time.
    void run_pass(PlannedPass pass);

private:
    Game& game;
    SDL_Surface* screen;
    Presenter& presenter;
    InputEdge& edge;
    PassWatcher* watcher;
    Pacing pacing;
};

#endif
