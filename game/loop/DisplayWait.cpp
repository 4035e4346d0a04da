/*
 * Keeps a running deadline that moves on by one refresh a turn, so a turn's own length shortens
 * its wait.
 */
#include "DisplayWait.h"

void DisplayWait::wait_after(Uint32 turn_start)
{
    if (!started) {
        started = true;
        next_turn_ticks = turn_start;
    }
    Uint32 now = clock.now();
    next_turn_ticks += refreshes.next();
    if (Sint32(next_turn_ticks - now) < 0)
        next_turn_ticks = now;
    clock.wait(next_turn_ticks - now);
}
