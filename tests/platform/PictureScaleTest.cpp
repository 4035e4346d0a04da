// The largest whole scale that fits: the desktop's fullscreen, the
// handheld's bigger framebuffers and the web page's picture.
#include <gtest/gtest.h>

#include "PictureScale.h"

namespace {

TEST(PictureScaleTest, TheLargestWholeScaleThatFitsBothWays)
{
    struct Case {
        int width, height, scale;
    };
    const Case cases[] = {{1920, 1080, 4}, {1280, 1024, 4}, {3840, 2160, 9}, {320, 240, 1},  {1024, 768, 3},
                          {2560, 1080, 4}, {639, 480, 1},   {640, 479, 1},   {319, 240, 0},  {844, 330, 1},
                          {390, 500, 1},   {960, 720, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(PictureScale::fitting(c.width, c.height, 320, 240), c.scale) << c.width << "x" << c.height;
}

// Centred, at least 1: a display smaller than the picture shows its middle.
TEST(PictureScaleTest, ThePictureIsCentredAtTheScaleThatFits)
{
    struct Case {
        int width, height, scale, left, top;
    };
    const Case cases[] = {{320, 240, 1, 0, 0},     {640, 480, 2, 0, 0},       {480, 320, 1, 80, 40},
                          {720, 720, 2, 40, 120},   {1920, 1080, 4, 320, 60},  {1280, 720, 3, 160, 0},
                          {641, 481, 2, 0, 0},      {300, 200, 1, -10, -20}};
    for (const Case& c : cases) {
        PictureScale::Placement at = PictureScale::centred(c.width, c.height, 320, 240);
        EXPECT_EQ(at.scale, c.scale) << c.width << "x" << c.height;
        EXPECT_EQ(at.left, c.left) << c.width << "x" << c.height;
        EXPECT_EQ(at.top, c.top) << c.width << "x" << c.height;
    }
}

} // namespace
