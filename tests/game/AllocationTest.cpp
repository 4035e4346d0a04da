// After its first pass the game allocates nothing: every pass of a busy
// game (snow falling, a bulb in flight, lights going in) runs without a
// single operator new on the game's thread. SDL's own threads (the mixer's
// audio thread) are not counted.
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "GameDriver.h"

namespace {

thread_local bool counting = false;
unsigned long allocations = 0;

void* allocate(std::size_t size)
{
    if (counting)
        ++allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

class AllocationTest : public ::testing::TestWithParam<int> {};

TEST_P(AllocationTest, ABusyPassAllocatesNothing)
{
    GameDriver driver(GetParam());
    driver.run_passes();
    int placed = 0;
    int thrown = 0;
    counting = true;
    for (int pass = 1; pass <= 3000; ++pass) {
        if (pass % 400 == 0 && placed < 7) {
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
    counting = false;
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(placed, 7);
    EXPECT_GT(thrown, 1);
    EXPECT_GT(driver.active_flakes(), 10);
}

INSTANTIATE_TEST_SUITE_P(Depth, AllocationTest, ::testing::Values(32, 16));

} // namespace
