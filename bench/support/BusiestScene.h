// The game in its busiest scene, for the benchmarks: every flake of the
// pool falling and the seven lights blinking, on SDL's dummy drivers. The
// game's own loop runs it on a stepped clock, so every timer fires as often
// as in play however fast or slow the pass runs (natively, under valgrind or
// under qemu): either every pass presented at the designed rate, or paced
// as in play on a display of the usual rate, 200 passes and 60 pictures a
// second.
#ifndef BUSIEST_SCENE_H
#define BUSIEST_SCENE_H

#include <optional>

#include "DisplayRefresh.h"
#include "GameLoop.h"
#include "HeadlessGame.h"

class BusiestScene {
public:
    // Starts the game from its data folder at the given depth and sets the
    // scene; false after printing why it could not.
    bool start(int video_depth);

    // One turn of the loop: one pass, presented, then the clock moves on.
    void run_pass();
    // One turn as in play: the passes due since the last refresh of the
    // display, only the last of them presented, then the clock moves on to
    // the next refresh.
    void run_display_turn();

    // Passes run since the start, by either loop.
    long passes_run = 0;

    HeadlessGame headless{1};
    Clock& clock = headless.clock;
    Game& game = headless.game;
    SDL_Surface*& screen = headless.screen;
    // Made once the game has started: each keeps its own pacing and wait.
    std::optional<GameLoop> every_pass_loop;
    std::optional<GameLoop> display_loop;

private:
    void count_passes(int passes);

    void fill_the_sky();
    void finish_the_tree();
    void show_every_light_frame();

    int passes_since_sky_filled = 0;
};

#endif
