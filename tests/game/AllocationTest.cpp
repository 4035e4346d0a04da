// After its first pass the game allocates nothing: every pass of a busy
// game (snow falling, a bulb in flight, lights going in) runs without a
// single operator new on the game's thread (the allocation counter's).
// SDL's own threads (the mixer's audio thread) are not counted.
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "GameDriver.h"

namespace {

class AllocationTest : public ::testing::TestWithParam<int> {};

TEST_P(AllocationTest, ABusyPassAllocatesNothing)
{
    GameDriver driver(GetParam());
    driver.run_passes();
    int placed = 0;
    int thrown = 0;
    AllocationCounter::start();
    for (int pass = 1; pass <= 3000; ++pass) {
        if (pass % 400 == 0 && placed < layout::socket_count) {
            driver.place_bulb(placed++);
            continue;
        }
        if (!driver.thrown_bulb()->active && !driver.game.tree_finished()) {
            driver.press_key(SDLK_SPACE);
            driver.release_key(SDLK_SPACE);
            ++thrown;
        }
        driver.run_passes();
    }
    AllocationCounter::Counts counts = AllocationCounter::stop();
    EXPECT_EQ(counts.news, 0);
    EXPECT_EQ(placed, 7);
    EXPECT_GT(thrown, 1);
    EXPECT_GT(driver.active_flakes(), 10);
}

INSTANTIATE_AT_BOTH_DEPTHS(AllocationTest);

} // namespace
