// The paced loop: no pass shorter than 5 ms, and the loop ends after the
// pass that takes a quit request.
#include <gtest/gtest.h>

#include "Clock.h"
#include "GameDriver.h"
#include "GameLoop.h"
#include "RealTimePacing.h"

namespace {

TEST(WaitAfterPassTest, WaitsOutTheRestOfFiveMilliseconds)
{
    struct Case {
        Uint32 start, now, wait;
    };
    const Case cases[] = {
        {1000, 1000, 5}, {1000, 1001, 4}, {1000, 1004, 1}, {1000, 1005, 0},
        {1000, 1006, 0}, {1000, 61000, 0}, {0xFFFFFFFEu, 1, 2}, {0xFFFFFFFDu, 1, 1},
        {0xFFFFFFFFu, 4, 0}, {0xFFFFFFFFu, 0xFFFFFFFFu, 5}, {0xFFFFFFFBu, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wait_after_pass(c.start, c.now), c.wait) << c.start << " to " << c.now;
}

// Three queued events: three passes, the last one quitting (a pass takes
// no time on the stepped clock, so each pass waits its 5 ms out).
TEST(RunUntilDoneTest, EndsWithThePassThatQuits)
{
    GameDriver driver(32);
    driver.press_key(SDLK_RIGHT);
    driver.push(joystick_button_event(SDL_JOYBUTTONDOWN, 7));
    driver.press_key(SDLK_ESCAPE);
    Uint32 start = driver.clock.now();
    RealTimePacing pacing(driver.clock);
    driver.loop(pacing).run_until_done();
    EXPECT_EQ(driver.game.state.done, 1);
    EXPECT_EQ(driver.game.state.hand_x, 158u);
    EXPECT_EQ(driver.clock.now() - start, 3 * designed_pass_ms);
}

} // namespace
