#include "RandomReplay.h"

#include <cstdlib>

#include "SceneLayout.h"

RandomReplay::RandomReplay(unsigned seed, std::size_t count)
{
    srandom(seed);
    numbers.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        numbers.push_back(rand());
}

int RandomReplay::next()
{
    return numbers.at(cursor++);
}

bool RandomReplay::snow_step(bool pool_full, Flake& started)
{
    if (next() % layout::snow_chance != 0 || pool_full)
        return false;
    started.column = next() % layout::screen_width;
    float drift = float(next()) * (1.0f / 2147483648.0f);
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
    return 2 * unsigned(next() % 4);
}
