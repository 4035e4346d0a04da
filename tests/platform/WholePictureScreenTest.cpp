// The whole-picture screen on framebuffers of several sizes (SDL's dummy
// display at a bigger mode): the picture at the largest whole scale that
// fits, pixel for pixel, centred on black; on one of the picture's own
// size, the picture as it is.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BothDepths.h"
#include "TestScreen.h"
#include "WholePictureScreen.h"

namespace {

struct Framebuffer {
    int width, height;
    int scale, left, top;  // where the picture is expected
};

std::string name(const Framebuffer& f)
{
    return std::to_string(f.width) + "x" + std::to_string(f.height);
}

void set_pixel(SDL_Surface* picture, int x, int y, Uint32 colour)
{
    SDL_Rect pixel = {Sint16(x), Sint16(y), 1, 1};
    SDL_FillRect(picture, &pixel, colour);
}

Uint32 pattern_colour(SDL_Surface* picture, int x, int y, int seed)
{
    return SDL_MapRGB(picture->format, Uint8(x * 8 + seed), Uint8(y * 4), Uint8(x + y));
}

// Every pixel of the picture a colour of its own, as far as 16 bits tell.
void draw_pattern(SDL_Surface* picture, int seed)
{
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x)
            set_pixel(picture, x, y, pattern_colour(picture, x, y, seed));
}

// Counts the screen's pixels that are not the picture's pixel they cover,
// or black outside it; says where the first one is.
int wrong_pixels(SDL_Surface* screen, SDL_Surface* picture, const Framebuffer& f, std::string& first)
{
    int wrong = 0;
    for (int y = 0; y < screen->h; ++y)
        for (int x = 0; x < screen->w; ++x) {
            int px = x - f.left, py = y - f.top;
            bool inside = px >= 0 && py >= 0 && px < picture->w * f.scale && py < picture->h * f.scale;
            Uint32 expected = inside ? TestScreen::rgb_at(picture, px / f.scale, py / f.scale) : 0;
            if (TestScreen::rgb_at(screen, x, y) != expected && wrong++ == 0)
                first = std::to_string(x) + ", " + std::to_string(y);
        }
    return wrong;
}

class WholePictureScreenTest : public ::testing::TestWithParam<int> {};

TEST_P(WholePictureScreenTest, ThePictureFillsTheFramebufferByAWholeScaleCentredOnBlack)
{
    const Framebuffer framebuffers[] = {{320, 240, 1, 0, 0},   {640, 480, 2, 0, 0},  {480, 320, 1, 80, 40},
                                        {720, 720, 2, 40, 120}, {800, 600, 2, 80, 60}, {1280, 720, 3, 160, 0}};
    for (const Framebuffer& f : framebuffers) {
        SCOPED_TRACE(name(f));
        TestScreen screen(GetParam(), f.width, f.height);
        TestScreen::fill(screen.surface(), 200, 100, 50);
        WholePictureScreen whole;
        SDL_Surface* picture = whole.open(screen.surface(), 320, 240);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->w, 320);
        EXPECT_EQ(picture->h, 240);
        EXPECT_EQ(picture->format->BitsPerPixel, screen.surface()->format->BitsPerPixel);
        EXPECT_EQ(whole.scale(), f.scale);
        // Each picture shown replaces the last one whole.
        for (int seed : {0, 3}) {
            draw_pattern(picture, seed);
            whole.show();
            std::string first;
            EXPECT_EQ(wrong_pixels(screen.surface(), picture, f, first), 0) << "the first at " << first;
        }
    }
}

struct Pixel {
    int x, y;
};

// What changes from one picture to the next: a few pixels made white or
// given back their colour in the pattern, or all of them.
struct Change {
    const char* what;
    std::vector<Pixel> whitened, restored;
    bool redrawn;
};

// The changes shown one after another on a picture of width x height.
std::vector<Change> changes(int width, int height)
{
    const std::vector<Pixel> edges = {{0, 0},          {15, 0},         {16, 0},          {width - 1, 0},
                                      {0, height - 1}, {width - 1, height - 1}, {31, height / 2},
                                      {32, height / 2}, {79, 7},        {80, 8}};
    std::vector<Pixel> runs;
    for (int x = 10; x < 41; ++x)
        runs.push_back({x, 20});
    for (int x = width - 32; x < width; ++x)
        runs.push_back({x, 21});
    runs.push_back({width / 2 + 20, 20});
    return {{"pixels at blocks' edges", edges, {}, false},
            {"the same pixels back", {}, edges, false},
            {"runs across blocks", runs, {}, false},
            {"a few pixels of the runs back", {}, {runs[1], runs[3], runs[30], runs.back()}, false},
            {"all over", {}, {}, true}};
}

// Only what changed is scaled anew (compared a block of pixels at a time):
// single pixels on either side of where blocks meet, at the picture's
// corners and past its last whole block, runs across several blocks,
// pixels changed back, and a picture changed all over.
TEST_P(WholePictureScreenTest, EachPictureIsShownWholeWhenOnlyPartOfItChanged)
{
    struct Case {
        int picture_width, picture_height;
        Framebuffer framebuffer;
    };
    const Case cases[] = {{320, 240, {320, 240, 1, 0, 0}},
                          {320, 240, {640, 480, 2, 0, 0}},
                          {320, 240, {720, 720, 2, 40, 120}},
                          {320, 240, {1280, 720, 3, 160, 0}},
                          {90, 50, {200, 120, 2, 10, 10}}};
    for (const Case& c : cases) {
        const Framebuffer& f = c.framebuffer;
        TestScreen screen(GetParam(), f.width, f.height);
        WholePictureScreen whole;
        SDL_Surface* picture = whole.open(screen.surface(), c.picture_width, c.picture_height);
        ASSERT_NE(picture, nullptr);
        ASSERT_EQ(whole.scale(), f.scale);
        draw_pattern(picture, 0);
        whole.show();
        for (const Change& change : changes(c.picture_width, c.picture_height)) {
            SCOPED_TRACE(std::to_string(c.picture_width) + " wide on " + name(f) + ", " + change.what);
            for (Pixel p : change.whitened)
                set_pixel(picture, p.x, p.y, SDL_MapRGB(picture->format, 255, 255, 255));
            for (Pixel p : change.restored)
                set_pixel(picture, p.x, p.y, pattern_colour(picture, p.x, p.y, 0));
            if (change.redrawn)
                draw_pattern(picture, 8);
            whole.show();
            std::string first;
            EXPECT_EQ(wrong_pixels(screen.surface(), picture, f, first), 0) << "the first at " << first;
        }
    }
}

INSTANTIATE_AT_BOTH_DEPTHS(WholePictureScreenTest);

} // namespace
