// The test binaries' own SDL_GetTicks: time stands still until a test
// moves it, so every timer in the game and the toolkit is deterministic.
#ifndef FAKE_CLOCK_H
#define FAKE_CLOCK_H

#include <SDL.h>

class FakeClock {
public:
    static void set(Uint32 ticks);
    static void advance(Uint32 milliseconds);
    static Uint32 now();
};

#endif
