// The wait between two turns of a program that shows its pictures on a
// display: the next turn comes a refresh after the one before began, or at
// once if a turn took longer (vsync, a busy compositor): pictures are never
// owed. On a stepped clock the wait moves the clock on, so the display's
// rate is the rate of the turns a headless program plays at.
#ifndef DISPLAY_WAIT_H
#define DISPLAY_WAIT_H

#include "Clock.h"
#include "EvenSteps.h"

class DisplayWait {
public:
    // `clock` must outlive the wait.
    DisplayWait(Clock& clock, double refresh_hz) : clock(clock), refreshes(1000.0 / refresh_hz) {}

    // After a turn that began at `turn_start` on the clock.
    void wait_after(Uint32 turn_start);

private:
    Clock& clock;
    EvenSteps refreshes;
    bool started = false;
    Uint32 next_turn_ticks = 0;   // on the clock
};

#endif
