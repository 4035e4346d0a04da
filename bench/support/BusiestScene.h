// The game in its busiest scene, for the benchmarks: every flake of the
// pool falling and the seven lights blinking, on SDL's dummy drivers. The
// game's own loop runs it on a stepped clock at the designed rate, so every
// timer fires as often as in play however fast or slow the pass runs
// (natively, under valgrind or under qemu).
#ifndef BUSIEST_SCENE_H
#define BUSIEST_SCENE_H

#include "Game.h"
#include "GameLoop.h"
#include "SteppedPacing.h"

class BusiestScene {
public:
    // Starts the game from its data folder at the given depth and sets the
    // scene; false after printing why it could not.
    bool start(int video_depth);
    ~BusiestScene();

    // One turn of the loop: one pass, presented, then the clock moves on.
    void run_pass();

    Game game;
    SteppedPacing pacing{1000.0 / designed_pass_ms};
    GameLoop loop{game, pacing};

private:
    void fill_the_sky();
    void finish_the_tree();
    void show_every_light_frame();

    int passes_since_sky_filled = 0;
};

#endif
