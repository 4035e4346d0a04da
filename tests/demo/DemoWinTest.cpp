// The game can be won: the attract mode's player, using only the inputs a
// player has, fills all seven sockets of the real game with the real files,
// at the pass rates of slow, paced and fast machines, at both screen depths.
#include <unistd.h>

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "Clock.h"
#include "DemoSession.h"
#include "GameLoop.h"
#include "SteppedPacing.h"

namespace {

struct WinCase {
    double passes_per_second;
    int depth;
};

class DemoWinTest : public ::testing::TestWithParam<WinCase> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, chdir(VANTRELLE_DATA_DIR));
        Clock::set(1000);
    }
};

TEST_P(DemoWinTest, FillsAllSevenSocketsAndTheTimeStandsStill)
{
    Game game;
    ASSERT_TRUE(game.start_up(GetParam().depth));
    DemoSession session(game, "", nullptr);
    SteppedPacing pacing(GetParam().passes_per_second);
    GameLoop(game, pacing, &session).run_until_done();

    EXPECT_TRUE(session.won()) << session.player().throws() << " throws";
    EXPECT_EQ(7, game.state.bulbs_placed);
    for (const auto& socket : game.scene.sockets)
        EXPECT_TRUE(socket->filled);
    EXPECT_EQ(1, game.state.music_started);
    EXPECT_EQ(1, Mix_PlayingMusic());
    // The session shows the finished tree for a while before it quits: the
    // time shown stopped at the pass that took the seventh bulb.
    EXPECT_GT(Clock::ticks() - game.state.end_ticks, DemoSession::finished_show_ms);
    EXPECT_EQ(session.player().throws() - session.player().misses(), 7);
    game.shut_down();
}

INSTANTIATE_TEST_SUITE_P(PassRates, DemoWinTest,
                         ::testing::Values(WinCase{200, 32}, WinCase{60, 32}, WinCase{1000, 32},
                                           WinCase{200, 16}),
                         [](const ::testing::TestParamInfo<WinCase>& info) {
                             return std::to_string(int(info.param.passes_per_second)) + "_passes_" +
                                    std::to_string(info.param.depth) + "_bit";
                         });

} // namespace
