/*
 * Works out the passes owed from how far the wall clock is past next_pass_ticks, which
 * begin_pass() advances pass by pass.
 */
#include "GameTimePacing.h"

#include "Clock.h"

GameTimePacing::~GameTimePacing()
{
    Clock::follow_wall();
}

int GameTimePacing::passes_due()
{
    Uint32 now = Clock::wall();
    if (!started) {
        started = true;
        next_pass_ticks = now;
    }
    // Read as signed, the difference stays right when the tick counter wraps.
    Sint32 ahead = Sint32(now - next_pass_ticks);
    if (ahead < 0)
        return 0;
    // With 5 ms passes, 12 ms behind gives 12 / 5 + 1 = 3: those at 0, 5 and 10.
    Uint32 due = Uint32(ahead) / designed_pass_ms + 1;
    if (due <= Uint32(most_passes_per_picture))
        return int(due);
    // Drops the excess so that the last allowed pass falls exactly on now.
    next_pass_ticks = now - (most_passes_per_picture - 1) * designed_pass_ms;
    return most_passes_per_picture;
}

bool GameTimePacing::begin_pass(int index, int count)
{
    Clock::show_game_time(next_pass_ticks);
    next_pass_ticks += designed_pass_ms;
    return index == count - 1;
}
