// SDL's one event filter keeps every quit request for the whole run: while
// the desktop takes its own events during play, a quit request that the
// queue loses on the way still ends the game.
#include <csignal>

#include <gtest/gtest.h>

#include "DesktopEvents.h"
#include "EventReader.h"
#include "GameDriver.h"
#include "Gamepads.h"

namespace {

TEST(QuitDuringPlayTest, ARequestTheQueueLosesStillEndsTheGame)
{
    GameDriver driver(32);
    Gamepads pads(driver.inputs, linux_pads);
    VideoModes modes;
    ScalingPresenter presenter(modes);
    DesktopEvents desktop(pads, presenter);
    EventReader events(driver.inputs, &desktop);
    events.read_events();
    driver.run_passes(3);
    ASSERT_FALSE(driver.game.state.done);

    raise(SIGTERM);
    // The queue loses everything in it, the request included, as it does
    // when an event type is switched on or off.
    SDL_Event lost;
    while (SDL_PollEvent(&lost)) {
    }
    events.read_events();
    driver.run_passes();
    EXPECT_TRUE(driver.game.state.done);
}

} // namespace
