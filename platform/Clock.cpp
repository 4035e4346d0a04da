#include "Clock.h"

Clock Clock::stepped(Uint32 ticks)
{
    Clock clock;
    clock.set(ticks);
    return clock;
}

void Clock::wait(Uint32 milliseconds)
{
    if (is_stepped)
        advance(milliseconds);
    else if (milliseconds > 0)
        SDL_Delay(milliseconds);
}

void Clock::set(Uint32 ticks)
{
    stepped_ticks = ticks;
    is_stepped = true;
}
