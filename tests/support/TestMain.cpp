#include <cstdlib>

#include <gtest/gtest.h>

#include "TestClock.h"

Clock test_clock = Clock::stepped(0);

// SDL's dummy drivers: no window and no sound device are needed, unless
// the caller has chosen drivers of its own.
int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
