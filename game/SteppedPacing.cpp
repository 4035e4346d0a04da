#include "SteppedPacing.h"

#include "Clock.h"

SteppedPacing::SteppedPacing(double passes_per_second) : ms_per_pass(1000.0 / passes_per_second)
{
}

void SteppedPacing::end_turn()
{
    clock_ms += ms_per_pass;
    Uint32 step = Uint32(clock_ms) - moved_ms;
    moved_ms += step;
    Clock::advance(step);
}
