// The largest whole scale that fits: the desktop's fullscreen and the web
// page's picture.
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

} // namespace
