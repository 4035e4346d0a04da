// The one main loop around the game's passes, paced by a Pacing: the game
// itself, the attract mode and the tests all run it.
#ifndef GAME_LOOP_H
#define GAME_LOOP_H

#include "Game.h"
#include "Pacing.h"
#include "PassHooks.h"

class GameLoop {
public:
    // Hooks, if given, take part in every pass.
    GameLoop(Game& game, Pacing& pacing, PassHooks* hooks = nullptr);

    // One turn: the passes the pacing says are due now, at most one of them
    // presented, then the pacing's wait. A pass that ends the game ends the
    // turn. A browser calls this once per animation frame.
    void turn();

    // Turns until a pass ends with done set (native programs).
    void run_until_done();

private:
    Game& game;
    Pacing& pacing;
    PassHooks* hooks;
};

#endif
