// The game's pacing: passes by game time, 200 a second, whatever the rate
// of the turns. At the start of each turn it answers how many passes are
// due by game time since the turn before; each runs at its own game time
// (so every timer acts as at one pass every 5 ms) and only the last of them
// is presented. After a stall at most most_passes_per_picture passes run
// and the game time they could not catch up is dropped: a machine too slow
// for the passes themselves slows the game down instead of falling ever
// further behind. What comes between two turns is each program's own: a
// wait for the display's next refresh, the browser's next animation frame,
// or a stepped clock moved on.
#ifndef PACING_H
#define PACING_H

#include <SDL.h>

// The game is designed for a pass every 5 ms, 200 passes a second: the
// hand moves a pixel per pass.
const Uint32 designed_pass_ms = 5;

// A pass as the pacing plans it.
struct PlannedPass {
    Uint32 ticks;     // its game time, which every timer of the pass reads
    bool presented;   // its picture is drawn and presented
};

class Pacing {
public:
    // 100 ms of play between two pictures at the most: passes that are
    // not presented cost little, so only a display (or a machine) slower
    // than ten pictures a second slows the game down.
    static constexpr int most_passes_per_picture = 20;

    // At the start of a turn at `now` on the program's clock: how many
    // passes run now (bounded). The first turn runs one, at `now`.
    int passes_due(Uint32 now);
    // Before each of them, `index` counting from 0.
    PlannedPass begin_pass(int index, int count);

private:
    bool started = false;
    Uint32 next_pass_ticks = 0;     // game time
};

#endif
