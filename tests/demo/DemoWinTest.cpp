// The game can be won: the attract mode's player, using only the inputs a
// player has, fills all seven sockets of the real game with the real files,
// at the pass rates of slow, paced and fast machines, at both screen depths.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "DemoSession.h"
#include "GameDriver.h"
#include "GameLoop.h"
#include "SteppedPacing.h"

namespace {

struct WinCase {
    double passes_per_second;
    int depth;
};

class DemoWinTest : public ::testing::TestWithParam<WinCase> {};

TEST_P(DemoWinTest, FillsAllSevenSocketsAndTheTimeStandsStill)
{
    GameDriver driver(GetParam().depth);
    Game& game = driver.game;
    DemoSession session(game, driver.screen, driver.inputs, "", nullptr);
    SteppedPacing pacing(driver.clock, GetParam().passes_per_second);
    driver.loop(pacing, &session).run_until_done();

    EXPECT_TRUE(session.won()) << session.player().throws() << " throws";
    EXPECT_EQ(layout::socket_count, game.state.bulbs_placed);
    for (const auto& socket : game.scene.sockets)
        EXPECT_TRUE(socket->filled);
    EXPECT_EQ(1, game.state.music_started);
    EXPECT_EQ(1, Mix_PlayingMusic());
    // The session shows the finished tree for a while before it quits: the
    // time shown stopped at the pass that took the seventh bulb.
    EXPECT_GT(driver.clock.now() - game.state.end_ticks, DemoSession::finished_show_ms);
    EXPECT_EQ(session.player().throws() - session.player().misses(), layout::socket_count);
}

INSTANTIATE_TEST_SUITE_P(PassRates, DemoWinTest,
                         ::testing::Values(WinCase{200, 32}, WinCase{60, 32}, WinCase{1000, 32},
                                           WinCase{200, 16}),
                         [](const ::testing::TestParamInfo<WinCase>& info) {
                             return std::to_string(int(info.param.passes_per_second)) + "_passes_" +
                                    std::to_string(info.param.depth) + "_bit";
                         });

} // namespace
