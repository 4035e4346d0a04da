// SDL's one event filter keeps every quit request for the whole run: while
// the desktop's filter sorts the events during play, a quit request that
// the queue loses on the way still ends the game.
#include <csignal>

#include <gtest/gtest.h>

#include "DesktopEventFilter.h"
#include "GameDriver.h"
#include "Gamepads.h"
#include "KeyboardControls.h"

namespace {

TEST(QuitDuringPlayTest, ARequestTheQueueLosesStillEndsTheGame)
{
    GameDriver driver(32);
    KeyboardControls keyboard;
    Gamepads pads(keyboard, linux_pads);
    VideoModes modes;
    ScalingPresenter presenter(modes);
    DesktopEventFilter filter(pads, presenter);
    driver.run_passes(3);
    ASSERT_FALSE(driver.game.state.done);

    raise(SIGTERM);
    // The queue loses everything in it, the request included, as it does
    // when an event type is switched on or off.
    SDL_Event lost;
    while (SDL_PollEvent(&lost)) {
    }
    driver.run_passes();
    EXPECT_TRUE(driver.game.state.done);
}

} // namespace
