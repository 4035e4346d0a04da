// The font loads as the game loads it; its digits and point fit the time
// display at the screen's right edge; its glyphs read over any background.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "DataPath.h"
#include "BothDepths.h"
#include "GameFiles.h"
#include "KoFont.h"
#include "TestScreen.h"

namespace {

// Pixels of a glyph cell in the glyph sheet as written: see-through black,
// the near-black edge, and the light glyph itself.
struct CellCount {
    int see_through = 0, edge = 0, light = 0;
};

CellCount count_cell(SDL_Surface* sheet, int value)
{
    CellCount count;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            Uint32 rgb = TestScreen::rgb_at(sheet, (value % 16) * 16 + x, (value / 16) * 16 + y);
            Uint32 red = rgb >> 16;
            if (rgb == 0)
                ++count.see_through;
            else if (red < 64)
                ++count.edge;
            else if (red > 160)
                ++count.light;
        }
    return count;
}

class FontFiles : public ::testing::TestWithParam<int> {
protected:
    TestScreen screen{GetParam()};
    KoFont font{data_path(layout::font_glyphs_file).c_str(), data_path(layout::font_widths_file).c_str()};
};

TEST_P(FontFiles, TheSheetAndTheWidthsLoadWhole)
{
    ASSERT_NE(font.glyphs, nullptr);
    EXPECT_EQ(font.glyphs->w, 256);
    EXPECT_EQ(font.glyphs->h, 256);
    std::FILE* widths = std::fopen(data_path(layout::font_widths_file).c_str(), "rb");
    ASSERT_NE(widths, nullptr);
    std::fseek(widths, 0, SEEK_END);
    EXPECT_EQ(std::ftell(widths), 256);
    std::fclose(widths);
    // Proportional: not the fallback of 16 for everything.
    EXPECT_LT(font.widths['i'], font.widths['W']);
}

TEST_P(FontFiles, TheLongestTimeBelowAThousandSecondsFitsOnTheScreen)
{
    int right = layout::time_place.x;
    for (char c : std::string("100.0"))
        right += font.widths[static_cast<unsigned char>(c)];
    EXPECT_LE(right + KoFont::glyph_size, layout::screen_width);
}

TEST_P(FontFiles, PrintableGlyphsAreLightInADarkEdgeAndControlCellsEmpty)
{
    SDL_Surface* sheet = SDL_LoadBMP(data_path(layout::font_glyphs_file).c_str());
    ASSERT_NE(sheet, nullptr);
    const int drawn[] = {'0', '5', '9', '.', 'A', 'g', '~', 0xE9 /* e acute */, 0xFF};
    for (int value : drawn) {
        CellCount count = count_cell(sheet, value);
        EXPECT_GT(count.light, 0) << value;
        EXPECT_GT(count.edge, 0) << value;
        EXPECT_GT(count.see_through, 0) << value;
    }
    const int empty[] = {0, 10, 31, 127, 0x9F};
    for (int value : empty)
        EXPECT_EQ(count_cell(sheet, value).see_through, 256) << value;
    SDL_FreeSurface(sheet);
}

TEST_P(FontFiles, TheTimeIsDrawnOverBlackAndWhiteBackgrounds)
{
    // Over pure white and over dark, some pixels stay light and some dark.
    const Uint8 backgrounds[] = {255, 30};
    for (Uint8 level : backgrounds) {
        TestScreen::fill(screen.surface(), level, level, level);
        draw_text(&font, "88.88", screen.surface(), layout::time_place.x, layout::time_place.y);
        int light = 0, dark = 0;
        for (int y = layout::time_place.y; y < layout::time_place.y + 16; ++y)
            for (int x = layout::time_place.x; x < layout::screen_width; ++x) {
                Uint32 red = TestScreen::rgb_at(screen.surface(), x, y) >> 16;
                light += red > 200 && red != level;
                dark += red < 40 && red != level;
            }
        EXPECT_GT(level == 255 ? dark : light, 20) << int(level);
    }
}

INSTANTIATE_AT_BOTH_DEPTHS(FontFiles);

} // namespace
