// The demo's own millisecond counter, which is SDL_GetTicks for the whole
// demo program: the real time since start, or, for a headless game, a clock
// that moves only when the demo moves it, so that a whole game plays in
// moments at the pass rate the demo chooses.
#ifndef DEMO_CLOCK_H
#define DEMO_CLOCK_H

#include <SDL.h>

class DemoClock {
public:
    static void stop_real_time();
    static void advance(Uint32 milliseconds);
    static Uint32 now();
};

#endif
