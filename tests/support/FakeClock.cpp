#include "FakeClock.h"

static Uint32 fake_ticks = 0;

void FakeClock::set(Uint32 ticks) { fake_ticks = ticks; }
void FakeClock::advance(Uint32 milliseconds) { fake_ticks += milliseconds; }
Uint32 FakeClock::now() { return fake_ticks; }

// Replaces SDL's millisecond counter for everything linked into the test.
extern "C" Uint32 SDL_GetTicks(void)
{
    return fake_ticks;
}
