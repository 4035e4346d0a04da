// The framebuffer's refresh rate from its timings, and 60 Hz where they do
// not tell or where SDL's driver is not the framebuffer's.
#include <gtest/gtest.h>

#include "DisplayRefresh.h"

namespace {

TEST(DisplayRefreshTest, AFramebuffersRateComesFromItsTimings)
{
    struct Case {
        const char* name;
        FramebufferTimings timings;
        double hz;
    };
    // 320 x 240 in a 360 x 260 frame: 93600 pixel clocks a picture.
    const Case cases[] = {
        {"60 Hz", {178063, 320, 20, 10, 10, 240, 10, 5, 5, false, false}, 60.0},
        {"75 Hz", {142450, 320, 20, 10, 10, 240, 10, 5, 5, false, false}, 75.0},
        {"interlaced", {178063, 320, 20, 10, 10, 240, 10, 5, 5, true, false}, 120.0},
        {"double scan", {178063, 320, 20, 10, 10, 240, 10, 5, 5, false, true}, 30.0},
        {"no pixel clock", {0, 320, 20, 10, 10, 240, 10, 5, 5, false, false}, DisplayRefresh::usual_hz},
        {"no size", {178063, 0, 0, 0, 0, 0, 0, 0, 0, false, false}, DisplayRefresh::usual_hz},
        {"too slow to pace by", {1780630, 320, 20, 10, 10, 240, 10, 5, 5, false, false}, DisplayRefresh::usual_hz},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DisplayRefresh::framebuffer_hz(c.timings), c.hz, 0.01) << c.name;
}

TEST(DisplayRefreshTest, WithoutAFramebufferTheRateIsTheUsualOne)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    EXPECT_EQ(DisplayRefresh::rate_hz(), DisplayRefresh::usual_hz);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
