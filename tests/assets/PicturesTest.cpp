// The pictures load as the game loads them, at 32 and 16 bits per pixel,
// with exact see-through colours, and fit where the game puts them.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataPath.h"
#include "KoSprite.h"
#include "BothDepths.h"
#include "SceneLayout.h"
#include "TestScreen.h"

namespace {

// The sprites' pictures: all but the background.
std::vector<layout::Picture> sprite_pictures()
{
    std::vector<layout::Picture> sprites;
    // The background is recognised by its address, not its contents, so the list must point at
    // layout::city_picture itself for it to be left out.
    for (const layout::Picture* picture : layout::pictures)
        if (picture != &layout::city_picture)
            sprites.push_back(*picture);
    return sprites;
}

// The picture as written, before any conversion.
SDL_Surface* load_raw(const std::string& name)
{
    // The final 1 lets SDL close the stream after loading. The caller owns the surface and must
    // free it.
    return SDL_LoadBMP_RW(SDL_RWFromFile(data_path(name).c_str(), "rb"), 1);
}

// Counts matches in a band of columns over the full height. The frames lie side by side in a
// sheet, so a band starting at frame number times frame width covers exactly one frame.
int count_rgb(SDL_Surface* surface, int left, int width, Uint32 rgb)
{
    int count = 0;
    for (int y = 0; y < surface->h; ++y)
        for (int x = left; x < left + width; ++x)
            count += TestScreen::rgb_at(surface, x, y) == rgb;
    return count;
}

// The key as the display format shows it.
Uint32 as_displayed(SDL_Surface* screen, const layout::KeyColour& key)
{
    Uint8 r, g, b;
    // Packing the key into the screen's format and unpacking it again gives the value a converted
    // pixel reads back as. With five bits for blue, 101 is stored as 12 and may not come back as
    // 101, so comparing with the original key would miss it.
    SDL_GetRGB(SDL_MapRGB(screen->format, key.r, key.g, key.b), screen->format, &r, &g, &b);
    return Uint32(r) << 16 | Uint32(g) << 8 | b;
}

// Every pixel of one frame, to tell frames apart.
std::vector<Uint32> frame_pixels(KoSprite& sprite, Uint32 frame)
{
    std::vector<Uint32> pixels;
    for (int y = 0; y < sprite.get_height(); ++y)
        for (int x = 0; x < sprite.get_width(); ++x)
            pixels.push_back(TestScreen::rgb_at(sprite.frames[frame], x, y));
    return pixels;
}

class PicturesAtDepth : public ::testing::TestWithParam<int> {
protected:
    // Built before the test body runs, since SDL_DisplayFormat needs a video mode and as_displayed
    // needs the screen's pixel format.
    TestScreen screen{GetParam()};
};

TEST_P(PicturesAtDepth, EachLoadsIntoWholeFramesWithItsKeyExactAndKept)
{
    for (const layout::Picture& picture : sprite_pictures()) {
        SCOPED_TRACE(picture.file);
        KoSprite sprite(data_path(picture.file).c_str(), Uint32(picture.frames));
        ASSERT_NE(sprite.sheet, nullptr);
        // A remainder would mean the frame count and the sheet disagree, and the per-frame column
        // offsets used below would drift.
        EXPECT_EQ(sprite.sheet->w % int(picture.frames), 0);
        SDL_Surface* raw = load_raw(picture.file);
        ASSERT_NE(raw, nullptr);
        if (picture.keyed) {
            sprite.set_transparent_colour(picture.key.r, picture.key.g, picture.key.b);
            Uint32 key = Uint32(picture.key.r) << 16 | Uint32(picture.key.g) << 8 | picture.key.b;
            Uint32 shown_key = as_displayed(screen.surface(), picture.key);
            for (Uint32 f = 0; f < Uint32(picture.frames); ++f) {
                // The raw sheet is the reference: it is searched for the exact key, while the
                // loaded frame is searched for the key as displayed.
                int written = count_rgb(raw, int(f) * sprite.get_width(), sprite.get_width(), key);
                // Every frame has see-through pixels, and the display
                // format turns no visible pixel into the key.
                EXPECT_GT(written, 0) << "frame " << f;
                // Fewer matches than in the file would mean see-through pixels lost the key in
                // conversion; more would mean visible pixels collapsed into it.
                EXPECT_EQ(count_rgb(sprite.frames[f], 0, sprite.get_width(), shown_key), written) << "frame " << f;
                EXPECT_LT(written, sprite.get_width() * sprite.get_height()) << "frame " << f << " shows nothing";
            }
        }
        SDL_FreeSurface(raw);
    }
}

TEST_P(PicturesAtDepth, AnimatedFramesDifferFromTheirNeighbours)
{
    for (const layout::Picture& picture : sprite_pictures()) {
        SCOPED_TRACE(picture.file);
        KoSprite sprite(data_path(picture.file).c_str(), Uint32(picture.frames));
        // Starts at 1 so that each frame has a predecessor; single-frame pictures skip the loop.
        // The step from the last frame back to the first is not compared.
        for (Uint32 f = 1; f < Uint32(picture.frames); ++f)
            EXPECT_NE(frame_pixels(sprite, f), frame_pixels(sprite, f - 1)) << "frame " << f;
    }
}

TEST_P(PicturesAtDepth, TheCityCoversTheScreenAndTheWindowShowsItThroughItsPanes)
{
    SDL_Surface* city = load_raw("city.bmp");
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->w, 320);
    EXPECT_EQ(city->h, 240);
    SDL_Surface* shown = SDL_DisplayFormat(city);
    EXPECT_NE(shown, nullptr);
    // The check above does not stop the test, so this may be null, which SDL_FreeSurface accepts.
    SDL_FreeSurface(shown);
    SDL_FreeSurface(city);

    KoSprite window(data_path("window.bmp").c_str(), 1);
    ASSERT_EQ(window.get_width(), 320);
    ASSERT_EQ(window.get_height(), 240);
    // Most of the upper screen is glass; the corners are wall.
    SDL_Surface* raw = load_raw("window.bmp");
    // Pure black counts as glass. More than 27200 of the 54400 pixels in the top 170 rows must be
    // black.
    int glass = 0;
    for (int y = 0; y < 170; ++y)
        for (int x = 0; x < 320; ++x)
            glass += TestScreen::rgb_at(raw, x, y) == 0;
    EXPECT_GT(glass, 320 * 170 / 2);
    EXPECT_NE(TestScreen::rgb_at(raw, 2, 2), 0u);
    // The mirror image of the point 2, 2: two pixels in from the right and bottom edges of a 320
    // by 240 picture.
    EXPECT_NE(TestScreen::rgb_at(raw, 317, 237), 0u);
    SDL_FreeSurface(raw);
}

INSTANTIATE_AT_BOTH_DEPTHS(PicturesAtDepth);

// The sizes the game's places and rules ask for.
class PictureSizes : public ::testing::Test {
protected:
    // Must stay the first member: members are built in order of declaration and destroyed in
    // reverse, so the screen exists for as long as the sprites do.
    TestScreen screen;
    // The number after each file name is its count of frames, which the widths checked below
    // depend on.
    KoSprite clock{data_path("clock.bmp").c_str(), 4};
    KoSprite tree{data_path("tree2.bmp").c_str(), 1};
    KoSprite meter{data_path("power2.bmp").c_str(), 26};
    KoSprite hand{data_path("hand.bmp").c_str(), 1};
    KoSprite bulb{data_path("bulb.bmp").c_str(), 2};
    KoSprite socket{data_path("socket.bmp").c_str(), 2};
    KoSprite light{data_path("lights.bmp").c_str(), 8};
    KoSprite flake{data_path("snow.bmp").c_str(), 6};
};

TEST_F(PictureSizes, EachFitsItsPlaceOnTheScreen)
{
    EXPECT_LE(clock.get_width(), 40);
    EXPECT_LE(4 + clock.get_height(), 240);
    EXPECT_LE(60 + tree.get_width(), 320);
    // With its top at 16 the tree may be at most 198 pixels high, ending at 214.
    EXPECT_LT(16 + tree.get_height(), 215) << "the tree reaches the hand's row";
    EXPECT_LE(meter.get_width(), 16) << "the meter covers the hand at its lowest x";
    EXPECT_LE(210 + meter.get_height(), 240);
    EXPECT_LE(hand.get_width(), 40);
    EXPECT_LE(hand.get_height(), 25);
    EXPECT_LE(224 + bulb.get_height(), 240);
    EXPECT_GE(flake.get_width(), 3);
    EXPECT_LE(flake.get_width(), 5);
}

TEST_F(PictureSizes, ASocketHoldsABulbWithRoomToSpareAndALightSitsCentredInIt)
{
    // The socket has to be at least 10 pixels wider than the bulb, but only 2 higher.
    EXPECT_GE(socket.get_width() - bulb.get_width() - 2, 8);
    EXPECT_GE(socket.get_height() - bulb.get_height() - 2, 0);
    // Ten pixels smaller in each direction leaves a margin of 5 on every side once the light is
    // centred.
    EXPECT_EQ(light.get_width(), socket.get_width() - 10);
    EXPECT_EQ(light.get_height(), socket.get_height() - 10);
}

TEST_F(PictureSizes, EverySocketHangsOnTheTreesBranches)
{
    SDL_Surface* raw = load_raw("tree2.bmp");
    ASSERT_NE(raw, nullptr);
    // Pure blue of 101 in the packed form rgb_at returns, with red and green zero.
    const Uint32 see_through = 101;
    // Socket places are screen positions, so the tree's corner at 60, 16 is taken off to index its
    // picture. A 20 by 20 socket at 100, 80 would be probed at x = 100 - 60 + 10 = 50 and y = 80 -
    // 16 + 15 = 79.
    for (const layout::Place& place : layout::socket_places) {
        // Where the socket's holder sits: low in the middle of its frame.
        int x = place.x - 60 + socket.get_width() / 2, y = place.y - 16 + socket.get_height() * 3 / 4;
        EXPECT_NE(TestScreen::rgb_at(raw, x, y), see_through) << "socket at " << place.x << ", " << place.y;
    }
    SDL_FreeSurface(raw);
}

} // namespace
