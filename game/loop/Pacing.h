// How the loop spends its time: how many passes run in a turn, the game
// time of each, which of their pictures are drawn and presented, and how
// long to wait for the next turn. A pass whose picture is not presented
// does everything else.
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
    virtual ~Pacing() = default;
    // At the start of a turn: how many passes run now (bounded).
    virtual int passes_due() = 0;
    // Before each of them, `index` counting from 0.
    virtual PlannedPass begin_pass(int index, int count) = 0;
    // After the turn: a native loop waits here until the next turn is due;
    // a pacing for a browser's animation frames returns at once.
    virtual void end_turn() = 0;
};

#endif
