#include <cstdlib>

#include <gtest/gtest.h>

#include "Clock.h"

// SDL's dummy drivers: no window and no sound device are needed, unless
// the caller has chosen drivers of its own. Time stands still until a test
// moves it, so every timer of the game and the toolkit is deterministic.
int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Clock::set(0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
