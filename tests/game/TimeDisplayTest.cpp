// The time display: seconds and hundredths, the last millisecond digit cut
// off, right across the wrap of the tick counter, drawn in its place.
#include <gtest/gtest.h>

#include "GameDriver.h"
#include "TestScreen.h"

namespace {

TEST(FormatTimeTest, ShowsSecondsAndHundredths)
{
    struct Case {
        Uint32 start, end;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "00.00"},          {0, 9, "00.00"},           {0, 10, "00.01"},
        {0, 999, "00.99"},        {0, 1000, "01.00"},        {0, 59999, "59.99"},
        {0, 99999, "99.99"},      {0, 100000, "100.00"},     {0, 4294967295u, "4294967.29"},
        {5000, 12345, "07.34"},   {4294967000u, 1000, "01.29"}, {1, 0, "4294967.29"},
    };
    for (const Case& c : cases) {
        char text[16];
        Game::format_time(c.start, c.end, text);
        EXPECT_STREQ(text, c.text) << c.start << " to " << c.end;
    }
}

using TimeDisplayTest = GameAtDepth;

// The text lies in the cells at (268, 185) and draws nothing else.
TEST_P(TimeDisplayTest, DrawsTheTextInItsPlace)
{
    SDL_Surface* screen = driver.screen;
    TestScreen::fill(screen, 255, 0, 255);
    game.start_ticks = 1000;
    game.end_ticks = 8420;
    game.draw_time(screen);
    int inside = 0;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            bool changed = TestScreen::rgb_at(screen, x, y) != 0xFF00FFu;
            if (x >= 268 && y >= 185 && y < 201)
                inside += changed ? 1 : 0;
            else
                ASSERT_FALSE(changed) << x << ", " << y;
        }
    }
    EXPECT_GT(inside, 0);
}

INSTANTIATE_AT_BOTH_DEPTHS(TimeDisplayTest);

} // namespace
