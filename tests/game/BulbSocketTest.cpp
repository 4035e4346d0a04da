// A socket takes a bulb lying wholly inside it, with a pixel to spare on
// every side, while it moves slowly up or down; and only one bulb, ever.
#include <string>

#include <gtest/gtest.h>

#include "BulbSocket.h"
#include "TempFolder.h"
#include "TestScreen.h"

namespace {

// A one-frame picture of the given size, saved in the folder.
std::string save_picture(const TempFolder& folder, const char* name, int width, int height)
{
    // Three 8-bit colour masks and an alpha mask of 0, so the saved picture has no transparency of
    // its own.
    SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    TestScreen::fill(picture, 200, 100, 50);
    SDL_SaveBMP(picture, folder.path(name).c_str());
    SDL_FreeSurface(picture);
    return folder.path(name);
}

struct Case {
    float x, y, y_velocity;
    bool taken;
};

class BulbSocketTest : public ::testing::Test {
protected:
    TestScreen screen{32};
    // Must stay above the socket and the bulb: members are built in order of declaration, and both
    // initialisers save a picture into this folder.
    TempFolder folder;
    BulbSocket socket{save_picture(folder, "socket.bmp", 32, 16).c_str(), 2};   // two 16 x 16 frames, margins 1
    KoSprite bulb{save_picture(folder, "bulb.bmp", 8, 8).c_str(), 1};          // one 8 x 8 frame, margins 0

    void SetUp() override { socket.set_world_position(100, 50); }

    void put_bulb(float x, float y, float y_velocity)
    {
        bulb.x = x;
        bulb.y = y;
        bulb.y_velocity = y_velocity;
    }
};

class BulbPlaceTest : public BulbSocketTest, public ::testing::WithParamInterface<Case> {};

TEST_P(BulbPlaceTest, TakesOnlyABulbInsideAndSlow)
{
    const Case& c = GetParam();
    put_bulb(c.x, c.y, c.y_velocity);
    EXPECT_EQ(socket.try_to_insert(&bulb), c.taken);
    EXPECT_EQ(socket.filled, c.taken);
    // Holds for taken and refused bulbs alike: the call leaves the bulb's x as it was, and the
    // socket stays in view.
    EXPECT_EQ(bulb.x, c.x);
    EXPECT_TRUE(socket.is_visible());
}

// The socket covers x 100 to 115 and y 50 to 65. A bulb at x 107 covers 107 to 114 and is taken;
// at 108 it reaches 115, the last column, and is refused. 100.9 is refused just as 100 is, so a
// fraction of a pixel does not make up the margin. The speed limit lies between 1.39 and 1.4, both
// up and down.
INSTANTIATE_TEST_SUITE_P(
    Places, BulbPlaceTest,
    ::testing::Values(Case{104, 54, 0.5f, true}, Case{104, 54, 1.4f, false}, Case{104, 54, -1.4f, false},
                      Case{104, 54, -7.0f, false}, Case{104, 54, 1.39f, true}, Case{104, 54, -1.39f, true},
                      Case{104, 54, 0.0f, true}, Case{100, 54, 0.5f, false},
                      Case{100.9f, 54, 0.5f, false}, Case{104, 50, 0.5f, false}, Case{104, 50.9f, 0.5f, false},
                      Case{108, 54, 0.5f, false}, Case{107, 57, 0.5f, true}, Case{107, 58, 0.5f, false},
                      Case{101, 51, 0.5f, true}, Case{20, 20, 0.5f, false}));

TEST_F(BulbSocketTest, TakesOneBulbOnly)
{
    put_bulb(104, 54, 0.5f);
    EXPECT_TRUE(socket.try_to_insert(&bulb));
    EXPECT_FALSE(socket.try_to_insert(&bulb));
    EXPECT_TRUE(socket.filled);
}

TEST_F(BulbSocketTest, NeverTakesAnUnseenBulbOrGoesIntoAnUnseenSocket)
{
    put_bulb(104, 54, 0.5f);
    bulb.make_invisible();
    EXPECT_FALSE(socket.try_to_insert(&bulb));
    // The bulb is shown again before the socket is hidden, so the second refusal can only come
    // from the socket.
    bulb.make_visible();
    socket.make_invisible();
    EXPECT_FALSE(socket.try_to_insert(&bulb));
    EXPECT_FALSE(socket.filled);
}

} // namespace
