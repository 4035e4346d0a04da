// The one main loop around the game's passes, paced by a Pacing: the game
// itself, the attract mode, the browser's page and the tests all run it.
// A pass: the hooks before it (the layers that read the player's devices
// into the inputs), the game's update with the oldest input, the picture
// drawn onto the screen and presented if the pacing says so, the bulb
// offered to the sockets, then the hooks after it.
#ifndef GAME_LOOP_H
#define GAME_LOOP_H

#include "Game.h"
#include "InputQueue.h"
#include "Pacing.h"
#include "PassHooks.h"
#include "Presenter.h"

class GameLoop {
public:
    // The game draws onto `screen`, which `presenter` shows; hooks, if
    // given, take part in every pass.
    GameLoop(Game& game, SDL_Surface* screen, Presenter& presenter, InputQueue& inputs, Pacing& pacing,
             PassHooks* hooks = nullptr);

    // One turn: the passes the pacing says are due now, at most one of them
    // presented, then the pacing's wait. A pass that ends the game ends the
    // turn. A browser calls this once per animation frame.
    void turn();

    // Turns until a pass ends with done set (native programs).
    void run_until_done();

    // One pass, at its planned time.
    void run_pass(PlannedPass pass);

private:
    Game& game;
    SDL_Surface* screen;
    Presenter& presenter;
    InputQueue& inputs;
    Pacing& pacing;
    PassHooks* hooks;
};

#endif
