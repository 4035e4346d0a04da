/*
 * Draws count numbers from the game's generator up front, then hands them out through one cursor.
 * The steps must be followed in the order the game takes them, since each moves the cursor by as
 * many numbers as it uses.
 */
#include "RandomReplay.h"

#include "RandomNumbers.h"
#include "SceneLayout.h"

RandomReplay::RandomReplay(unsigned seed, std::size_t count)
{
    RandomNumbers random(seed);
    numbers.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        numbers.push_back(random.next());
}

int RandomReplay::next()
{
    // Running past the prepared numbers throws std::out_of_range.
    return numbers.at(cursor++);
}

bool RandomReplay::snow_step(bool pool_full, Flake& started)
{
    // The chance is drawn even when the pool is full; column and drift are drawn just for a flake
    // that starts.
    if (next() % layout::snow_chance != 0 || pool_full)
        return false;
    started.column = next() % layout::screen_width;
    float drift = RandomNumbers::fraction_of(next());
    started.x_velocity = started.column <= layout::snow_drift_right_up_to ? drift * layout::snow_drift
                                                                         : drift * -layout::snow_drift;
    return true;
}

bool RandomReplay::snow_step(bool pool_full)
{
    Flake ignored;
    return snow_step(pool_full, ignored);
}

unsigned RandomReplay::light_frame()
{
    // Gives 0, 2, 4 or 6: a drawn 7 leaves 3, hence frame 6.
    return 2 * unsigned(next() % 4);
}
