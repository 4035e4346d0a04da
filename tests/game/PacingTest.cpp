// The game's pacing on a browser's animation frames, where a turn never
// waits: 200 passes a second of game time at any display rate, the last
// pass of each frame presented, and after a stall (a hidden tab) a bounded
// number of passes, with no race to catch up.
#include <vector>

#include <gtest/gtest.h>

#include "GameDriver.h"
#include "GameLoop.h"

namespace {

// The game time of every pass that ran.
struct PassLog : public PassWatcher {
    void after_pass(Uint32 now) override { pass_ticks.push_back(now); }
    std::vector<Uint32> pass_ticks;
};

// Counts the pictures presented.
struct CountingScreen : public ScreenPresenter {
    void present() override
    {
        ScreenPresenter::present();
        ++presented_count;
    }
    int presented_count = 0;
};

class AnimationFramesTest : public ::testing::Test {
protected:
    // The browser's animation frames at `hertz`: the one that comes now
    // and `seconds` worth after it.
    void run_frames(double hertz, double seconds)
    {
        loop.turn(clock.now());
        ++frames;
        Uint32 passed_ms = 0;   // whole milliseconds, spread so that frames average 1000 / hertz
        for (int i = 1; i <= int(hertz * seconds + 0.5); ++i) {
            Uint32 frame_at_ms = Uint32(i * 1000.0 / hertz);
            clock.advance(frame_at_ms - passed_ms);
            passed_ms = frame_at_ms;
            loop.turn(clock.now());
            ++frames;
        }
    }

    void expect_passes_five_ms_apart() const
    {
        for (size_t i = 1; i < passes.pass_ticks.size(); ++i)
            ASSERT_EQ(passes.pass_ticks[i] - passes.pass_ticks[i - 1], designed_pass_ms) << "pass " << i;
    }

    Clock clock = Clock::stepped(1000);
    CountingScreen screen;
    GameDriver driver{32, clock, screen};
    PassLog passes;
    GameLoop loop = driver.loop(&passes);
    int& presented_count = screen.presented_count;
    int frames = 0;
};

// Half a second of holding right moves the hand 100 pixels at every rate;
// each frame presents one picture (frames are never shorter than a pass here).
class BrowserDisplayRateTest : public AnimationFramesTest, public ::testing::WithParamInterface<double> {};

TEST_P(BrowserDisplayRateTest, TwoHundredPassesASecond)
{
    driver.press_key(SDLK_RIGHT);
    run_frames(GetParam(), 0.5);
    EXPECT_NEAR(double(passes.pass_ticks.size()), 101.0, 1.0);
    EXPECT_NEAR(double(driver.game.hand_x), 256.0, 1.0);
    EXPECT_EQ(presented_count, frames);
}

INSTANTIATE_TEST_SUITE_P(Hertz, BrowserDisplayRateTest, ::testing::Values(30.0, 60.0, 120.0, 144.0));

TEST_F(AnimationFramesTest, EveryPassSeesItsOwnGameTime)
{
    run_frames(60, 1.0);
    expect_passes_five_ms_apart();
}

// A tab hidden for ten seconds: its first frame back runs a bounded number of
// passes and presents one picture, and the frames after run at the usual rate.
TEST_F(AnimationFramesTest, AStallIsLetGoAfterABoundedNumberOfPasses)
{
    run_frames(60, 0.2);
    int presented_before = presented_count;
    clock.advance(10000);
    passes.pass_ticks.clear();
    loop.turn(clock.now());
    EXPECT_EQ(passes.pass_ticks.size(), size_t(GameLoop::most_passes_per_picture));
    EXPECT_EQ(presented_count, presented_before + 1);
    expect_passes_five_ms_apart();

    size_t after_stall = passes.pass_ticks.size();
    run_frames(60, 1.0);
    EXPECT_NEAR(double(passes.pass_ticks.size() - after_stall), 200.0, 1.0);
    expect_passes_five_ms_apart();
}

// Frames closer together than a pass (a 240 Hz display) present only when a
// pass was due; the passes keep their rate.
TEST_F(AnimationFramesTest, FramesFasterThanPassesRunNoExtraPasses)
{
    run_frames(240, 1.0);
    EXPECT_NEAR(double(passes.pass_ticks.size()), 201.0, 1.0);
    EXPECT_EQ(presented_count, int(passes.pass_ticks.size()));
    EXPECT_LT(presented_count, frames);
}

} // namespace
