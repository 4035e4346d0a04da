// The whole-picture screen on framebuffers of several sizes (SDL's dummy
// display at a bigger mode): the picture at the largest whole scale that
// fits, pixel for pixel, centred on black; on one of the picture's own
// size, the picture as it is.
#include <string>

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

// Every pixel of the picture a colour of its own, as far as 16 bits tell.
void draw_pattern(SDL_Surface* picture, int seed)
{
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x) {
            SDL_Rect pixel = {Sint16(x), Sint16(y), 1, 1};
            SDL_FillRect(picture, &pixel, SDL_MapRGB(picture->format, Uint8(x * 8 + seed), Uint8(y * 4), Uint8(x + y)));
        }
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

INSTANTIATE_AT_BOTH_DEPTHS(WholePictureScreenTest);

} // namespace
