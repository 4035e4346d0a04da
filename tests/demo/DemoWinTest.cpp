// The game can be won: the attract mode's player, using only the inputs a
// player has, fills all seven sockets of the real game with the real files,
// with turns as often as on slow, paced and fast machines (several passes a
// turn, one, or turns without a pass), at both screen depths.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "DemoSession.h"
#include "GameDriver.h"

namespace {

struct WinCase {
    double turns_per_second;
    int depth;
};

class DemoWinTest : public ::testing::TestWithParam<WinCase> {};

TEST_P(DemoWinTest, FillsAllSevenSocketsAndTheTimeStandsStill)
{
    GameDriver driver(GetParam().depth);
    Game& game = driver.game;
    DemoSession session(game, driver.screen, driver.edge, "", nullptr);
    driver.run_until_done(&session, GetParam().turns_per_second);

    EXPECT_TRUE(session.won()) << session.player().throws() << " throws";
    EXPECT_EQ(layout::socket_count, game.bulbs_placed);
    for (const auto& socket : game.scene.sockets)
        EXPECT_TRUE(socket->filled);
    EXPECT_EQ(1, game.music_started);
    EXPECT_EQ(1, Mix_PlayingMusic());
    // The session shows the finished tree for a while before it quits: the
    // time shown stopped at the pass that took the seventh bulb.
    EXPECT_GT(driver.clock.now() - game.end_ticks, DemoSession::finished_show_ms);
    EXPECT_EQ(session.player().throws() - session.player().misses(), layout::socket_count);
}

INSTANTIATE_TEST_SUITE_P(TurnRates, DemoWinTest,
                         ::testing::Values(WinCase{200, 32}, WinCase{60, 32}, WinCase{1000, 32},
                                           WinCase{200, 16}),
                         [](const ::testing::TestParamInfo<WinCase>& info) {
                             return std::to_string(int(info.param.turns_per_second)) + "_turns_" +
                                    std::to_string(info.param.depth) + "_bit";
                         });

} // namespace
