// Snowfall: the order of the random draws, the drift, the full pool and
// the twinkle of flakes started after the tree is finished.
#include <vector>

#include <gtest/gtest.h>

#include "GameDriver.h"
#include "RandomReplay.h"

namespace {

const Uint32 seed = 20241224;

std::vector<bool> active_flags(const Game& game)
{
    std::vector<bool> flags;
    for (const KoBullet* flake : game.scene.snow_magazine->bullets)
        flags.push_back(flake->active);
    return flags;
}

bool twinkles(const KoBullet& flake)
{
    return flake.first_frame == layout::twinkle_first_frame && flake.last_frame == layout::twinkle_last_frame &&
           flake.get_currentFrame() >= layout::twinkle_first_frame &&
           flake.get_currentFrame() <= layout::twinkle_last_frame &&
           flake.auto_animate_interval == layout::twinkle_interval_ms && flake.loop_forever;
}

bool plain(const KoBullet& flake)
{
    return flake.get_currentFrame() == 0 && flake.auto_animate_interval == 0;
}

// With the clock standing still no flake moves, so each new flake shows
// exactly where and how it was started.
TEST(SnowTest, FlakesFollowTheRandomNumbersInTheirOrder)
{
    RandomReplay replay(seed);
    GameDriver driver(32, seed);
    Game& game = driver.game;
    int started = 0;
    for (int pass = 0; pass < 900; ++pass) {
        RandomReplay::Flake expected{};
        bool starts = replay.snow_step(false, expected);
        driver.run_pass_now();
        ASSERT_EQ(driver.active_flakes(), started + (starts ? 1 : 0)) << "pass " << pass;
        if (!starts)
            continue;
        const KoBullet& flake = *game.scene.snow_magazine->get(Uint32(started++));
        EXPECT_EQ(flake.x, float(expected.column));
        EXPECT_EQ(flake.y, 0.0f);
        EXPECT_EQ(flake.x_velocity, expected.x_velocity);
        EXPECT_EQ(flake.y_velocity, layout::snow_fall);
        EXPECT_EQ(flake.x_acceleration, 0.0f);
        EXPECT_EQ(flake.y_acceleration, 0.0f);
        EXPECT_EQ(flake.auto_move_interval, layout::snow_move_ms);
        EXPECT_EQ(flake.auto_accelerate_interval, 0u);
        EXPECT_TRUE(plain(flake));
    }
    EXPECT_GT(started, 10);
    EXPECT_EQ(game.random.next(), replay.peek());
}

// A seed whose first flake starts at the given column with some drift.
Uint32 seed_starting_a_flake_at(int column)
{
    for (Uint32 candidate = 1;; ++candidate) {
        RandomReplay replay(candidate, 400);
        RandomReplay::Flake flake{};
        int pass = 0;
        while (pass++ < 100 && !replay.snow_step(false, flake)) {
        }
        if (pass <= 100 && flake.column == column && flake.x_velocity != 0.0f)
            return candidate;
    }
}

TEST(SnowTest, FlakesDriftTowardTheMiddle)
{
    struct Case {
        int column;
        float sign;
    };
    const int middle = layout::snow_drift_right_up_to;
    for (const Case& c : {Case{middle, +1.0f}, Case{middle + 1, -1.0f}}) {
        SCOPED_TRACE(c.column);
        Uint32 chosen = seed_starting_a_flake_at(c.column);
        GameDriver driver(32, chosen);
        const KoBullet& flake = *driver.game.scene.snow_magazine->get(0);
        while (!flake.active)
            driver.run_pass_now();
        EXPECT_EQ(flake.get_x(), c.column);
        EXPECT_GT(flake.x_velocity * c.sign, 0.0f);
        EXPECT_LE(flake.x_velocity * c.sign, layout::snow_drift);
    }
}

// With all 125 flakes falling a pass draws only the chance, hit or not.
TEST(SnowTest, AFullPoolDrawsOnlyTheChance)
{
    RandomReplay replay(seed);
    GameDriver driver(32, seed);
    for (KoBullet* flake : driver.game.scene.snow_magazine->bullets) {
        flake->active = true;
        flake->set_world_position(5, 5);
    }
    int passes = 0;
    int hits = 0;
    while (hits < 3) {
        hits += replay.peek(passes++) % layout::snow_chance == 0 ? 1 : 0;
    }
    for (int pass = 0; pass < passes; ++pass) {
        replay.snow_step(true);
        driver.run_pass_now();
    }
    EXPECT_EQ(driver.active_flakes(), layout::scene_object(layout::Object::snow).pool_size);
    for (const KoBullet* flake : driver.game.scene.snow_magazine->bullets)
        EXPECT_EQ(flake->get_x(), 5);
    EXPECT_EQ(driver.game.random.next(), replay.peek());
}

// Warm-up passes after which the seventh of seven placements, one per
// pass, comes in a pass whose snow step starts a flake.
int warm_up_for_a_flake_in_the_finishing_pass(const RandomReplay& replay)
{
    for (int warm_up = 300;; ++warm_up) {
        RandomReplay trial = replay;
        for (int pass = 0; pass < warm_up; ++pass)
            trial.snow_step(false);
        for (int placement = 0; placement < 6; ++placement) {
            trial.snow_step(false);
            trial.light_frame();
        }
        if (trial.snow_step(false))
            return warm_up;
    }
}

// A flake twinkles exactly when the tree was finished before its pass
// began: the flake started in the finishing pass itself does not.
TEST(SnowTest, OnlyFlakesStartedAfterTheFinishTwinkle)
{
    RandomReplay replay(seed);
    const int warm_up = warm_up_for_a_flake_in_the_finishing_pass(replay);
    GameDriver driver(32, seed);
    Game& game = driver.game;
    int twinkling = 0;
    int plain_after_start = 0;
    auto pass_checked = [&](int placement) {
        bool finished_before = game.tree_finished();
        std::vector<bool> before = active_flags(game);
        if (placement >= 0)
            driver.place_bulb(placement);
        else
            driver.run_passes();
        int started_here = 0;
        for (Uint32 i = 0; i < before.size(); ++i) {
            const KoBullet& flake = *game.scene.snow_magazine->get(i);
            if (before[i] || !flake.active)
                continue;
            ++started_here;
            EXPECT_EQ(twinkles(flake), finished_before) << "flake " << i;
            EXPECT_EQ(plain(flake), !finished_before) << "flake " << i;
            (finished_before ? twinkling : plain_after_start) += 1;
        }
        return started_here;
    };
    for (int pass = 0; pass < warm_up; ++pass)
        pass_checked(-1);
    for (int placement = 0; placement < 6; ++placement)
        pass_checked(placement);
    EXPECT_EQ(pass_checked(6), 1);
    ASSERT_TRUE(game.tree_finished());
    for (int pass = 0; pass < 600; ++pass)
        pass_checked(-1);
    EXPECT_GT(twinkling, 0);
    EXPECT_GT(plain_after_start, 0);
    for (const KoBullet* flake : game.scene.snow_magazine->bullets) {
        if (flake->active && flake->auto_animate_interval == 0) {
            EXPECT_EQ(flake->get_currentFrame(), 0u);
        }
    }
}

} // namespace

namespace {

// Where the flakes of a game started at `start_ticks` stand after a while.
std::vector<float> flake_columns_after_play(Uint32 start_ticks)
{
    GameDriver driver(32, start_ticks);
    driver.run_passes(600);
    std::vector<float> columns;
    for (const KoBullet* flake : driver.game.scene.snow_magazine->bullets)
        if (flake->active)
            columns.push_back(flake->x);
    return columns;
}

// The game seeds its own numbers from its start: a game started a
// millisecond later snows differently, one started at the same time alike.
TEST(SnowTest, TheSnowFollowsTheStartTime)
{
    std::vector<float> first = flake_columns_after_play(1000);
    EXPECT_GT(first.size(), 5u);
    EXPECT_EQ(flake_columns_after_play(1000), first);
    EXPECT_NE(flake_columns_after_play(1001), first);
}

} // namespace
