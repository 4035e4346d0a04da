// The loop ends after the pass that takes a quit request, a turn and its
// wait for every pass while passes are as long as turns.
#include <gtest/gtest.h>

#include "Clock.h"
#include "GameDriver.h"
#include "GameLoop.h"

namespace {

// Three queued events: three passes, the last one quitting (a pass takes
// no time on the stepped clock, so each turn waits its 5 ms out).
TEST(RunUntilDoneTest, EndsWithThePassThatQuits)
{
    GameDriver driver(32);
    driver.press_key(SDLK_RIGHT);
    driver.push(joystick_button_event(SDL_JOYBUTTONDOWN, 7));
    driver.press_key(SDLK_ESCAPE);
    Uint32 start = driver.clock.now();
    driver.run_until_done();
    EXPECT_EQ(driver.game.done, 1);
    EXPECT_EQ(driver.game.hand_x, 158u);
    EXPECT_EQ(driver.clock.now() - start, 3 * designed_pass_ms);
}

} // namespace
