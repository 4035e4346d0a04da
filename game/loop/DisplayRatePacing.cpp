#include "DisplayRatePacing.h"

DisplayRatePacing::DisplayRatePacing(Clock& clock, double refresh_hz)
    : GameTimePacing(clock), refreshes(1000.0 / refresh_hz)
{
}

int DisplayRatePacing::passes_due()
{
    if (!started) {
        started = true;
        next_picture_ticks = clock.now();
    }
    return GameTimePacing::passes_due();
}

// The next turn comes a refresh after this one began, or at once if the
// turn took longer: pictures are never owed.
void DisplayRatePacing::end_turn()
{
    Uint32 now = clock.now();
    next_picture_ticks += refreshes.next();
    if (Sint32(next_picture_ticks - now) < 0)
        next_picture_ticks = now;
    clock.wait(next_picture_ticks - now);
}
