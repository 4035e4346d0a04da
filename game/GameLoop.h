// The main loop around the game's passes, and the whole run of the game.
#ifndef GAME_LOOP_H
#define GAME_LOOP_H

#include "Game.h"
#include "PassHooks.h"

// No pass takes less than this: on fast machines the loop waits out the
// rest, so the game runs at most 200 passes per second. A slower machine
// never waits.
const Uint32 shortest_pass_ms = 5;

// The handheld's button device: one 32-bit word per read, bit i set while
// button i is held.
const char* const handheld_button_device = "/dev/GPIO";

// How long to wait after a pass that began at pass_start and ended at now.
Uint32 wait_after_pass(Uint32 pass_start, Uint32 now);

// Runs passes until one ends with done set; hooks, if given, take part
// in every pass.
void run_until_done(Game& game, PassHooks* hooks = nullptr);

// Start-up, the loop, shutdown: the exit status of the game.
int run_game();

#endif
