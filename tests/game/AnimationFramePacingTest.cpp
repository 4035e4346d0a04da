// The browser's pacing: 200 passes a second of game time at any display
// rate, the last pass of each animation frame presented, and after a stall
// (a hidden tab) a bounded number of passes, with no race to catch up.
#include <vector>

#include <gtest/gtest.h>

#include "AnimationFramePacing.h"
#include "EvenSteps.h"
#include "GameDriver.h"
#include "GameLoop.h"

namespace {

// The pacing under test, noting every pass it starts: whether it is
// presented and the time the pass sees.
class NotedPacing : public Pacing {
public:
    explicit NotedPacing(Clock& clock) : pacing(clock) {}

    int passes_due() override { return pacing.passes_due(); }
    PlannedPass begin_pass(int index, int count) override
    {
        PlannedPass pass = pacing.begin_pass(index, count);
        presented_count += pass.presented ? 1 : 0;
        pass_ticks.push_back(pass.ticks);
        return pass;
    }
    void end_turn() override { pacing.end_turn(); }

    AnimationFramePacing pacing;
    int presented_count = 0;
    std::vector<Uint32> pass_ticks;
};

class AnimationFramePacingTest : public ::testing::Test {
protected:
    // The browser's animation frames at `hertz`: the one that comes now
    // and `seconds` worth after it.
    void run_frames(double hertz, double seconds)
    {
        loop.turn();
        ++frames;
        EvenSteps frame(1000.0 / hertz);
        for (int i = 0; i < int(hertz * seconds + 0.5); ++i) {
            driver.clock.advance(frame.next());
            loop.turn();
            ++frames;
        }
    }

    void expect_passes_five_ms_apart() const
    {
        for (size_t i = 1; i < pacing.pass_ticks.size(); ++i)
            ASSERT_EQ(pacing.pass_ticks[i] - pacing.pass_ticks[i - 1], designed_pass_ms) << "pass " << i;
    }

    GameDriver driver{32};
    NotedPacing pacing{driver.clock};
    GameLoop loop = driver.loop(pacing);
    int frames = 0;
};

// Half a second of holding right moves the hand 100 pixels at every rate;
// each frame presents one picture (frames are never shorter than a pass here).
class BrowserDisplayRateTest : public AnimationFramePacingTest, public ::testing::WithParamInterface<double> {};

TEST_P(BrowserDisplayRateTest, TwoHundredPassesASecond)
{
    driver.press_key(SDLK_RIGHT);
    run_frames(GetParam(), 0.5);
    EXPECT_NEAR(double(pacing.pass_ticks.size()), 101.0, 1.0);
    EXPECT_NEAR(double(driver.game.state.hand_x), 256.0, 1.0);
    EXPECT_EQ(pacing.presented_count, frames);
}

INSTANTIATE_TEST_SUITE_P(Hertz, BrowserDisplayRateTest, ::testing::Values(30.0, 60.0, 120.0, 144.0));

TEST_F(AnimationFramePacingTest, EveryPassSeesItsOwnGameTime)
{
    run_frames(60, 1.0);
    expect_passes_five_ms_apart();
}

// A tab hidden for ten seconds: its first frame back runs a bounded number of
// passes and presents one picture, and the frames after run at the usual rate.
TEST_F(AnimationFramePacingTest, AStallIsLetGoAfterABoundedNumberOfPasses)
{
    run_frames(60, 0.2);
    int presented_before = pacing.presented_count;
    driver.clock.advance(10000);
    pacing.pass_ticks.clear();
    loop.turn();
    EXPECT_EQ(pacing.pass_ticks.size(), size_t(AnimationFramePacing::most_passes_per_picture));
    EXPECT_EQ(pacing.presented_count, presented_before + 1);
    expect_passes_five_ms_apart();

    size_t after_stall = pacing.pass_ticks.size();
    run_frames(60, 1.0);
    EXPECT_NEAR(double(pacing.pass_ticks.size() - after_stall), 200.0, 1.0);
    expect_passes_five_ms_apart();
}

// Frames closer together than a pass (a 240 Hz display) present only when a
// pass was due; the passes keep their rate.
TEST_F(AnimationFramePacingTest, FramesFasterThanPassesRunNoExtraPasses)
{
    run_frames(240, 1.0);
    EXPECT_NEAR(double(pacing.pass_ticks.size()), 201.0, 1.0);
    EXPECT_EQ(pacing.presented_count, int(pacing.pass_ticks.size()));
    EXPECT_LT(pacing.presented_count, frames);
}

} // namespace
