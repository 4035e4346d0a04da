// The insertion scan, the lights, and the finished tree.
#include <gtest/gtest.h>

#include "Clock.h"
#include "GameDriver.h"
#include "RandomReplay.h"
#include "TestScreen.h"

namespace {

const Uint32 marker = 0xFF00FF;

// Paints every frame of a sprite in the marker colour, which no picture
// of the scene uses, so that the screen tells whether it was drawn.
void paint_marker(KoSprite& sprite)
{
    for (Uint32 i = 0; i < sprite.frame_count; ++i)
        TestScreen::fill(sprite.frames[i], 255, 0, 255);
}

bool marker_drawn(SDL_Surface* screen, const KoSprite& sprite)
{
    for (int y = sprite.get_y(); y < sprite.get_y() + sprite.get_height(); ++y)
        for (int x = sprite.get_x(); x < sprite.get_x() + sprite.get_width(); ++x)
            if (x >= 0 && y >= 0 && x < screen->w && y < screen->h && TestScreen::rgb_at(screen, x, y) == marker)
                return true;
    return false;
}

using ScoringTest = GameAtDepth;

TEST_P(ScoringTest, AnAcceptedBulbBecomesALight)
{
    SDL_LockAudio();   // the sound stays playing while the mixer waits
    driver.place_bulb(3);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_GetChunk(0), game.insert_sound);
    SDL_UnlockAudio();
    EXPECT_EQ(game.bulbs_placed, 1);
    EXPECT_FALSE(driver.thrown_bulb()->active);
    EXPECT_TRUE(driver.socket(3).filled);
    EXPECT_FALSE(driver.socket(3).is_visible());
    KoBullet* light = driver.light_on(3);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->get_currentFrame() % 2, 0u);
    EXPECT_EQ(light->auto_animate_interval, 420u);
    EXPECT_TRUE(light->loop_forever);
    for (int other : {0, 1, 2, 4, 5, 6})
        EXPECT_TRUE(driver.socket(other).is_visible() && !driver.socket(other).filled);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// The light's first frame comes from the one number drawn for it, after
// the snow step's numbers of that pass.
TEST(LightPhaseTest, EachLightStartsOnTheFrameItsNumberGives)
{
    const Uint32 seed = 4321;
    RandomReplay replay(seed);
    GameDriver driver(32, seed);
    for (int socket = 0; socket < layout::socket_count; ++socket) {
        replay.snow_step(false);
        unsigned frame = replay.light_frame();
        driver.place_bulb(socket);
        ASSERT_NE(driver.light_on(socket), nullptr);
        EXPECT_EQ(driver.light_on(socket)->get_currentFrame(), frame) << socket;
    }
}

TEST_P(ScoringTest, AFilledSocketNeverTakesASecondBulb)
{
    driver.place_bulb(0);
    driver.socket(0).make_visible();
    driver.place_bulb(0);
    EXPECT_EQ(game.bulbs_placed, 1);
    EXPECT_TRUE(driver.thrown_bulb()->active);
}

// A pass offers the bulb in flight to the sockets by their rule (its
// speeds are BulbSocketTest's table): one too fast to go in flies on, and
// the same bulb is taken once it is slow enough.
TEST_P(ScoringTest, ABulbTooFastFliesOnAndIsTakenOnceSlow)
{
    driver.hold_bulb_in_socket(2, 1.4f);
    driver.run_passes();
    EXPECT_TRUE(driver.thrown_bulb()->active);
    EXPECT_FALSE(driver.socket(2).filled);
    EXPECT_EQ(game.bulbs_placed, 0);
    driver.hold_bulb_in_socket(2, -1.39f);
    driver.run_passes();
    EXPECT_FALSE(driver.thrown_bulb()->active);
    EXPECT_TRUE(driver.socket(2).filled);
    EXPECT_EQ(game.bulbs_placed, 1);
}

// The seventh bulb starts the music and finishes the tree: its pass still
// shows the playing pieces, the next pass shows none of them, and the
// time stands still from then on.
TEST_P(ScoringTest, TheSeventhBulbFinishesTheTree)
{
    for (int socket = 0; socket < 6; ++socket)
        driver.place_bulb(socket);
    EXPECT_EQ(game.bulbs_placed, 6);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(game.music_started, 0);

    KoSprite* pieces[] = {game.scene.hand.get(), game.scene.power_meter.get(), game.scene.held_bulb.get(),
                          game.scene.clock.get(), &driver.socket(6), driver.thrown_bulb()};
    for (KoSprite* piece : pieces)
        paint_marker(*piece);
    driver.hold_bulb_in_socket(6);
    driver.run_passes();
    const Uint32 final_ticks = driver.clock.now();
    EXPECT_EQ(game.bulbs_placed, 7);
    EXPECT_TRUE(game.tree_finished());
    EXPECT_EQ(game.music_started, 1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(game.end_ticks, final_ticks);
    for (KoSprite* piece : pieces)
        EXPECT_TRUE(marker_drawn(driver.screen, *piece)) << piece->get_x() << ", " << piece->get_y();

    driver.run_passes();
    driver.socket(6).make_visible();   // hidden by the scan; drawn no more either way
    driver.hold_bulb_in_socket(0);
    driver.run_passes(300);
    for (KoSprite* piece : pieces)
        EXPECT_FALSE(marker_drawn(driver.screen, *piece)) << piece->get_x() << ", " << piece->get_y();
    EXPECT_EQ(game.end_ticks, final_ticks);
    EXPECT_EQ(game.music_started, 1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    for (int socket = 0; socket < layout::socket_count; ++socket)
        EXPECT_NE(driver.light_on(socket), nullptr) << socket;
}

// Once the tree is finished a throw request stays pending for good, and
// the hand still follows the controls, unseen.
TEST_P(ScoringTest, NothingIsThrownAfterTheTreeIsFinished)
{
    for (int socket = 0; socket < layout::socket_count; ++socket)
        driver.place_bulb(socket);
    driver.press_key(SDLK_SPACE);
    driver.press_key(SDLK_LEFT);
    driver.run_passes(50);
    EXPECT_FALSE(driver.thrown_bulb()->active);
    EXPECT_EQ(game.fire, 1);
    EXPECT_EQ(game.hand_x, 106u);
    EXPECT_EQ(game.bulbs_placed, 7);
}

INSTANTIATE_AT_BOTH_DEPTHS(ScoringTest);

} // namespace
