#include "DisplayRatePacing.h"

#include "Clock.h"

DisplayRatePacing::DisplayRatePacing(double refresh_hz) : refreshes(1000.0 / refresh_hz)
{
}

int DisplayRatePacing::passes_due()
{
    if (!started) {
        started = true;
        next_picture_ticks = Clock::wall();
    }
    return GameTimePacing::passes_due();
}

// The next turn comes a refresh after this one began, or at once if the
// turn took longer: pictures are never owed.
void DisplayRatePacing::end_turn()
{
    Uint32 now = Clock::wall();
    next_picture_ticks += refreshes.next();
    if (Sint32(next_picture_ticks - now) < 0)
        next_picture_ticks = now;
    Clock::wait(next_picture_ticks - now);
}
