// The hand, and the throw of the bulb it holds, at one screen depth: no
// depth changes how they move.
#include <algorithm>
#include <tuple>

#include <gtest/gtest.h>

#include "GameDriver.h"

namespace {

using HandTest = GameTest;

TEST_F(HandTest, StandsStillWithoutInput)
{
    driver.run_passes(50);
    EXPECT_EQ(game.hand_x, 155u);
    EXPECT_EQ(game.scene.hand->get_x(), 155);
    EXPECT_EQ(game.scene.hand->get_y(), 215);
    EXPECT_EQ(game.scene.held_bulb->get_x(), 161);
    EXPECT_EQ(game.scene.held_bulb->get_y(), 224);
}

// A pixel per pass, the press pass included, and never beyond its range.
TEST_F(HandTest, MovesAPixelPerPassWithinItsRange)
{
    struct Case {
        SDLKey key;
        int passes;
        int expected_x;
    };
    const int lowest = layout::hand_lowest_x, highest = layout::hand_highest_x;
    const Case cases[] = {{SDLK_LEFT, 10, 145}, {SDLK_LEFT, 135, lowest}, {SDLK_LEFT, 300, lowest},
                          {SDLK_RIGHT, 10, 165}, {SDLK_RIGHT, 125, highest}, {SDLK_RIGHT, 300, highest}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected_x);
        game.hand_x = 155;
        driver.press_key(c.key);
        driver.run_passes(c.passes);
        driver.release_key(c.key);
        driver.run_passes();
        EXPECT_EQ(game.hand_x, unsigned(c.expected_x));
        EXPECT_EQ(game.scene.hand->get_x(), c.expected_x);
        EXPECT_EQ(game.scene.hand->get_y(), 215);
        EXPECT_EQ(game.scene.held_bulb->get_x(), c.expected_x + 6);
        EXPECT_EQ(game.scene.held_bulb->get_y(), 224);
    }
}

// The power meter's frame in the pass of the throw says how hard: every
// frame throws the bulb straight up from the hand, faster than the one before.
using LaunchTest = GameTest;

TEST_F(LaunchTest, EveryMeterFrameThrowsFasterThanTheOneBefore)
{
    float slower = 0.0f;
    for (Uint32 frame = 0; frame < Uint32(layout::meter_picture.frames); ++frame) {
        SCOPED_TRACE(frame);
        game.scene.power_meter->set_currentFrame(frame);
        driver.press_key(SDLK_SPACE);
        driver.run_passes();
        KoBullet* bulb = driver.thrown_bulb();
        ASSERT_TRUE(bulb->active);
        EXPECT_FALSE(game.fire);
        EXPECT_EQ(bulb->x_velocity, 0.0f);
        EXPECT_LT(bulb->y_velocity, slower);
        slower = bulb->y_velocity;
        EXPECT_EQ(bulb->get_x(), 161);
        EXPECT_EQ(bulb->get_y(), 224);
        driver.release_key(SDLK_SPACE);
        driver.run_until_bulb_free();
    }
}

using ThrowTest = GameTest;

TEST_F(ThrowTest, ThrowsFromWhereTheHandIsAndPlaysTheThrowSound)
{
    game.hand_x = 40;
    driver.press_key(SDLK_SPACE);
    SDL_LockAudio();   // the sound stays playing while the mixer waits
    driver.run_passes();
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_GetChunk(0), game.throw_sound);
    SDL_UnlockAudio();
    EXPECT_EQ(driver.thrown_bulb()->get_x(), 46);
    EXPECT_EQ(driver.thrown_bulb()->get_y(), 224);
}

// A press during the flight waits and is carried out in the first pass
// after the bulb has come down, at that pass's meter frame.
TEST_F(ThrowTest, ARequestMadeInFlightWaitsForTheBulb)
{
    driver.press_key(SDLK_SPACE);
    driver.run_passes();
    ASSERT_TRUE(driver.thrown_bulb()->active);
    driver.press_key(SDLK_SPACE);
    driver.run_until_bulb_free();
    EXPECT_EQ(game.fire, 1);
    game.scene.power_meter->set_currentFrame(25);
    driver.run_passes();
    EXPECT_TRUE(driver.thrown_bulb()->active);
    EXPECT_EQ(game.fire, 0);
    EXPECT_EQ(driver.thrown_bulb()->y_velocity, Game::launch_speed(25));
}

TEST_F(ThrowTest, APressAndReleaseInFlightThrowsNothing)
{
    driver.press_key(SDLK_SPACE);
    driver.release_key(SDLK_SPACE);
    driver.run_passes(2);
    driver.press_key(SDLK_SPACE);
    driver.release_key(SDLK_SPACE);
    driver.run_until_bulb_free();
    driver.run_passes(20);
    EXPECT_FALSE(driver.thrown_bulb()->active);
    EXPECT_EQ(game.fire, 0);
}

// The bulb keeps its launch x whatever the hand does, rises, falls back
// and frees itself when it leaves the screen at the bottom.
TEST_F(ThrowTest, TheBulbRisesFallsAndLeaves)
{
    driver.press_key(SDLK_SPACE);
    driver.run_passes();
    driver.press_key(SDLK_RIGHT);
    int highest = 224;
    KoBullet* bulb = driver.thrown_bulb();
    while (bulb->active) {
        EXPECT_EQ(bulb->get_x(), 161);
        highest = std::min(highest, bulb->get_y());
        driver.run_passes();
    }
    EXPECT_LT(highest, 224 - 40);
    EXPECT_GE(bulb->y, 240.0f);
}

} // namespace
