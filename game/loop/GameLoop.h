// The one loop around the game's passes: the native program, the attract
// mode, the browser's page and the tests all run it. A pass: the input
// edge reads every device into the inputs, the game updates with the
// oldest input, the picture is drawn onto the screen and presented if the
// pacing says so, the bulb is offered to the sockets, then the watcher (if
// any) looks.
//
// The pacing: passes by game time, 200 a second, whatever the rate of the
// turns. At the start of each turn the loop counts the passes due by game
// time since the turn before; each runs at its own game time (so every
// timer acts as at one pass every 5 ms) and only the last of them is
// presented. After a stall at most most_passes_per_picture passes run and
// the game time they could not catch up is dropped: a machine too slow for
// the passes themselves slows the game down instead of falling ever
// further behind.
//
// What comes between two turns is each program's own: the wait for a
// display's next refresh (wait_after), the browser's next animation frame,
// or a stepped clock moved on.
#ifndef GAME_LOOP_H
#define GAME_LOOP_H

#include "Clock.h"
#include "Game.h"
#include "InputEdge.h"
#include "PassWatcher.h"
#include "Presenter.h"

// The game is designed for a pass every 5 ms, 200 passes a second: the
// hand moves a pixel per pass.
const Uint32 designed_pass_ms = 5;

// A pass as the pacing plans it.
struct PlannedPass {
    Uint32 ticks;     // its game time, which every timer of the pass reads
    bool presented;   // its picture is drawn and presented
};

class GameLoop {
public:
    // 100 ms of play between two pictures at the most: passes that are
    // not presented cost little, so only a display (or a machine) slower
    // than ten pictures a second slows the game down.
    static constexpr int most_passes_per_picture = 20;

    // The game draws onto `screen`, which `presenter` shows; `watcher`, if
    // given, looks after every pass.
    GameLoop(Game& game, SDL_Surface* screen, Presenter& presenter, InputEdge& edge, PassWatcher* watcher = nullptr);

    // One turn at `now` on the program's clock: the passes due, at most one
    // of them presented. A pass that ends the game ends the turn. Answers
    // how many passes ran.
    int turn(Uint32 now);

    // A turn at the time on `clock`, then the wait for the next refresh of
    // a display of `refresh_hz` (on a stepped clock, a turn's share of a
    // second at that rate). Answers how many passes ran.
    int turn_and_wait(Clock& clock, double refresh_hz);
    // Turns and waits until a pass ends with done set.
    void run_until_done(Clock& clock, double refresh_hz);

    // One pass, at its planned time.
    void run_pass(PlannedPass pass);

    // The pacing. At the start of a turn at `now` on the program's clock:
    // how many passes run now (bounded). The first turn runs one, at `now`.
    int passes_due(Uint32 now);
    // Before each of them, `index` counting from 0.
    PlannedPass begin_pass(int index, int count);

    // The wait after a turn that began at `turn_start` on `clock`: the next
    // turn comes a refresh after the one before began, or at once if a turn
    // took longer (vsync, a busy compositor): pictures are never owed. On a
    // stepped clock the wait moves the clock on.
    void wait_after(Uint32 turn_start, Clock& clock, double refresh_hz);

private:
    Uint32 next_refresh_ms(double refresh_hz);

    Game& game;
    SDL_Surface* screen;
    Presenter& presenter;
    InputEdge& edge;
    PassWatcher* watcher;

    bool pacing_started = false;
    Uint32 next_pass_ticks = 0;       // game time
    bool waiting_started = false;
    Uint32 next_turn_ticks = 0;       // on the program's clock
    double refreshes_ms = 0;          // every refresh waited for, summed exactly
    Uint32 refreshes_waited_ms = 0;   // the whole milliseconds of them waited
};

#endif
