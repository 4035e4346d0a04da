#include "DisplayRatePacing.h"

#include "Clock.h"

DisplayRatePacing::DisplayRatePacing(double refresh_hz) : refreshes(1000.0 / refresh_hz)
{
}

DisplayRatePacing::~DisplayRatePacing()
{
    Clock::follow_wall();
}

int DisplayRatePacing::passes_due()
{
    Uint32 now = Clock::wall();
    if (!started) {
        started = true;
        next_pass_ticks = now;
        next_picture_ticks = now;
    }
    Sint32 ahead = Sint32(now - next_pass_ticks);
    if (ahead < 0)
        return 0;
    Uint32 due = Uint32(ahead) / designed_pass_ms + 1;
    if (due <= Uint32(most_passes_per_picture))
        return int(due);
    next_pass_ticks = now - (most_passes_per_picture - 1) * designed_pass_ms;
    return most_passes_per_picture;
}

bool DisplayRatePacing::begin_pass(int index, int count)
{
    Clock::show_game_time(next_pass_ticks);
    next_pass_ticks += designed_pass_ms;
    return index == count - 1;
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
