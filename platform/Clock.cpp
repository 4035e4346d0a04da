/*
 * Makes stepped clocks and lets time pass: a stepped clock jumps ahead, real time sleeps.
 */
#include "Clock.h"

Clock Clock::stepped(Uint32 ticks)
{
    Clock clock;
    clock.is_stepped = true;
    clock.stepped_ticks = ticks;
    return clock;
}

void Clock::wait(Uint32 milliseconds)
{
    if (is_stepped)
        advance(milliseconds);
    else if (milliseconds > 0)
        SDL_Delay(milliseconds);
}
