// SDL's one event filter keeps every quit request for the whole run: while
// the input edge keeps the desktop's own events out of the game during
// play, a quit request that the queue loses on the way still ends the game.
#include <csignal>

#include <gtest/gtest.h>

#include "GameDriver.h"
#include "ScalingPresenter.h"

namespace {

TEST(QuitDuringPlayTest, ARequestTheQueueLosesStillEndsTheGame)
{
    GameDriver driver(32);
    VideoModes modes;
    ScalingPresenter presenter(modes);
    driver.edge.take_window_keys(presenter);
    driver.run_passes(3);
    ASSERT_FALSE(driver.game.done);

    raise(SIGTERM);
    // The queue loses everything in it, the request included, as it does
    // when an event type is switched on or off.
    SDL_Event lost;
    while (SDL_PollEvent(&lost)) {
    }
    driver.run_passes();
    EXPECT_TRUE(driver.game.done);
}

} // namespace
