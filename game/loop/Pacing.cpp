/*
 * Plans passes on a game-time schedule: passes_due counts those owed, and begin_pass must then be
 * called once for each pass run, since that call moves the schedule on by 5 ms.
 */
#include "Pacing.h"

int Pacing::passes_due(Uint32 now)
{
    if (!started) {
        started = true;
        next_pass_ticks = now;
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

PlannedPass Pacing::begin_pass(int index, int count)
{
    PlannedPass pass{next_pass_ticks, index == count - 1};
    next_pass_ticks += designed_pass_ms;
    return pass;
}
