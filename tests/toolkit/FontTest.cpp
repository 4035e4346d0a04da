// The bitmap font: the width table, spacing, and which glyph pixels show.
#include <numeric>

#include "KoFont.h"
#include "ToolkitFixtures.h"

namespace {

// Five bits a channel drop the low three: 8 becomes 1 and stays apart from black, while 1 becomes
// 0 and turns into black.
const Rgb near_black{8, 8, 8};      // not black even at 15 or 16 bits per pixel
const Rgb nearest_black{1, 1, 1};   // not black at 32 bits per pixel

// The sheet is a grid of 16 x 16 cells, one for each byte value. Six cells are painted in colours
// that tell them apart; the rest stay black, which the font treats as see-through.
class Font : public DepthTest {
protected:
    void SetUp() override
    {
        DepthTest::SetUp();
        Picture sheet(256, 256, colours::black);
        cell(sheet, 'A', colours::red);
        cell(sheet, 'B', colours::green);
        cell(sheet, 'C', near_black);
        // This has to follow the filling of C's cell, which would otherwise paint over the black
        // half. C then shows in its columns 8 to 15 alone.
        sheet.rect(cell_x('C'), cell_y('C'), 8, 16, colours::black); // left half see-through
        cell(sheet, 'D', nearest_black);
        cell(sheet, 200, colours::yellow);
        cell(sheet, '\n', colours::blue);
        glyphs = sheet.save(dir, "glyphs.bmp");
    }

    // The low four bits of the value give the column and the rest the row. 'A' is 65, so its cell
    // starts at (16, 64); 200 starts at (128, 192).
    static int cell_x(int value) { return (value % 16) * 16; }
    static int cell_y(int value) { return (value / 16) * 16; }
    static void cell(Picture& sheet, int value, Rgb colour)
    {
        sheet.rect(cell_x(value), cell_y(value), 16, 16, colour);
    }

    // The string is built from a range, so zero bytes are kept as widths. Each call uses the same
    // file name, so build the font before calling again.
    std::string widths_file(std::vector<Uint8> bytes)
    {
        return dir.write("widths.dat", std::string(bytes.begin(), bytes.end()));
    }

    // Widths of 16 but for the given values.
    std::string widths_with(std::initializer_list<std::pair<int, Uint8>> changes)
    {
        // A full table of 256 entries is needed, as a shorter file would be ignored as a whole.
        // The values given must lie within 0 to 255, since they index it directly.
        std::vector<Uint8> bytes(256, 16);
        for (auto change : changes)
            bytes[size_t(change.first)] = change.second;
        return widths_file(bytes);
    }

    // Counts the columns of row y, from x 0, that show `colour`.
    int columns_showing(int y, Rgb colour) const
    {
        int count = 0;
        for (int x = 0; x < video()->w; ++x)
            count += at(x, y) == shown(colour);
        return count;
    }

    std::string glyphs;
};
INSTANTIATE_AT_BOTH_DEPTHS(Font);

TEST_P(Font, WidthFileIsAllOrNothing)
{
    // The bytes differ from entry to entry, so a shifted table would be noticed. Entry 252 holds
    // 255 and entry 253 wraps to 0.
    std::vector<Uint8> counting(300);
    std::iota(counting.begin(), counting.end(), Uint8(3)); // 3, 4, ..., wraps past 255
    struct Case {
        const char* name;
        int bytes; // -1: no file
        bool used;
    };
    // With 255 bytes the file is one short, and even the entries it does have must give way to the
    // fallback. With 300 the first 256 are used and the rest ignored.
    for (Case c : {Case{"missing", -1, false}, Case{"empty", 0, false}, Case{"255 bytes", 255, false},
                   Case{"256 bytes", 256, true}, Case{"300 bytes", 300, true}}) {
        SCOPED_TRACE(c.name);
        std::string path = dir.path("none.dat");
        if (c.bytes >= 0)
            path = widths_file(std::vector<Uint8>(counting.begin(), counting.begin() + c.bytes));
        KoFont font(glyphs.c_str(), path.c_str());
        // A bad width file must not cost the font its glyphs.
        ASSERT_NE(font.glyphs, nullptr);
        for (int value = 0; value < 256; ++value)
            ASSERT_EQ(font.widths[value], c.used ? counting[size_t(value)] : KoFont::fallback_width)
                << value;
    }
}

TEST_P(Font, FallbackWidthsSpaceFiveBytesOverEightyPixels)
{
    KoFont font(glyphs.c_str(), dir.path("none.dat").c_str());
    // Five advances of 16 cover x 10 to 89, and the glyph height of 16 covers y 20 to 35. The
    // checks sit on both sides of these edges.
    draw_text(&font, "AAAAA", video(), 10, 20);
    EXPECT_EQ(at(9, 20), shown(colours::background));
    EXPECT_EQ(at(10, 20), shown(colours::red));
    EXPECT_EQ(at(89, 35), shown(colours::red));
    EXPECT_EQ(at(90, 20), shown(colours::background));
    EXPECT_EQ(at(10, 19), shown(colours::background));
    EXPECT_EQ(at(10, 36), shown(colours::background));
    EXPECT_EQ(columns_showing(20, colours::red), 80);
}

// "AB" with different advances of A: B's cell starts that far from the pen.
TEST_P(Font, TheAdvanceOfEachByteMovesThePen)
{
    struct Case {
        Uint8 width_of_a;
        int red_columns, green_from;
    };
    // The advance moves the pen but neither cuts nor stretches the glyph. With 5, B covers all but
    // A's first 5 columns; with 0 it hides A completely; with 40, A keeps its 16 columns and a gap
    // runs from x 26 to 49.
    for (Case c : {Case{0, 0, 10}, Case{5, 5, 15}, Case{16, 16, 26}, Case{40, 16, 50},
                   Case{255, 16, 265}}) {
        SCOPED_TRACE(int(c.width_of_a));
        clear();
        KoFont font(glyphs.c_str(), widths_with({{'A', c.width_of_a}}).c_str());
        EXPECT_EQ(font.widths['A'], c.width_of_a);
        draw_text(&font, "AB", video(), 10, 0);
        EXPECT_EQ(columns_showing(0, colours::red), c.red_columns);
        EXPECT_EQ(columns_showing(0, colours::green), 16);
        EXPECT_EQ(at(c.green_from, 0), shown(colours::green));
        EXPECT_EQ(at(c.green_from + 15, 0), shown(colours::green));
        // The column left of B is red only if some of A is visible and the column lies in A's
        // cell, x 10 to 25. For an advance of 16 it is 25 and red; for 40 it is 49 and background.
        bool red_before = c.red_columns > 0 && c.green_from - 1 < 10 + 16;
        EXPECT_EQ(at(c.green_from - 1, 0),
                  red_before ? shown(colours::red) : shown(colours::background));
    }
}

TEST_P(Font, EachByteIsCutFromItsOwnCell)
{
    KoFont font(glyphs.c_str(), dir.path("none.dat").c_str());
    // Byte 200 is negative where char is signed, so it must be taken as unsigned to find its cell.
    draw_text(&font, "\xC8\nB", video(), 0, 100); // 200, a line feed, B
    EXPECT_EQ(at(0, 100), shown(colours::yellow));
    EXPECT_EQ(at(15, 115), shown(colours::yellow));
    EXPECT_EQ(at(16, 100), shown(colours::blue)); // no line break
    EXPECT_EQ(at(32, 100), shown(colours::green));
    EXPECT_EQ(at(48, 100), shown(colours::background));
    EXPECT_EQ(at(0, 116), shown(colours::background));
}

TEST_P(Font, EmptyTextDrawsNothing)
{
    KoFont font(glyphs.c_str(), dir.path("none.dat").c_str());
    std::vector<Uint8> before = snapshot(video());
    draw_text(&font, "", video(), 0, 0);
    // The text ends at its leading zero byte, so the A behind it must not be drawn.
    draw_text(&font, "\0A", video(), 0, 0);
    EXPECT_EQ(snapshot(video()), before);
}

TEST_P(Font, PureBlackNeverReachesTheTargetAndNearBlackDoes)
{
    KoFont font(glyphs.c_str(), dir.path("none.dat").c_str());
    // At the fallback width C fills x 0 to 15 and D x 16 to 31, so the two do not overlap.
    draw_text(&font, "CD", video(), 0, 0);
    for (int y : {0, 7, 15}) {
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(at(x, y), shown(colours::background)) << x << "," << y;
        for (int x = 8; x < 16; ++x)
            EXPECT_EQ(at(x, y), shown(near_black)) << x << "," << y;
    }
    // (1, 1, 1) is black itself once stored at 15 or 16 bits per pixel.
    Uint32 expected = shown(nearest_black) == 0 ? shown(colours::background) : shown(nearest_black);
    EXPECT_EQ(at(16, 0), expected);
    EXPECT_EQ(at(31, 15), expected);
    // The literal value is checked too, so that this case does not rest on shown() alone.
    if (depth() == 32) {
        EXPECT_EQ(at(16, 0), 0x010101u);
    }
}

TEST_P(Font, TextIsClippedAtTheEdges)
{
    KoFont font(glyphs.c_str(), dir.path("none.dat").c_str());
    // The second A starts at x 306 and is cut after 319, the third starts past the edge, and rows
    // below 239 are lost.
    draw_text(&font, "AAAA", video(), 290, 230);
    EXPECT_EQ(at(290, 230), shown(colours::red));
    EXPECT_EQ(at(319, 239), shown(colours::red));
    clear();
    // A ends at x -5 and is not seen. B runs from -4 to 11 and from row -8 to 7, so its lower
    // right part remains.
    draw_text(&font, "AB", video(), -20, -8);
    EXPECT_EQ(at(0, 0), shown(colours::green));
    EXPECT_EQ(at(11, 7), shown(colours::green));
    EXPECT_EQ(at(12, 0), shown(colours::background));
    EXPECT_EQ(at(0, 8), shown(colours::background));
    // A long text far past the right edge draws only what fits.
    clear();
    // The pen ends at 80000, beyond what a 16-bit coordinate can hold. If it wrapped, later glyphs
    // could land on the target again.
    std::string long_text(5000, 'A');
    draw_text(&font, long_text.c_str(), video(), 0, 50);
    EXPECT_EQ(columns_showing(50, colours::red), 320);
    EXPECT_EQ(at(0, 49), shown(colours::background));
    // A pen far left of the target never wraps round onto it.
    clear();
    // Cut to 16 bits, this position would be 10, well inside the target.
    draw_text(&font, "A", video(), -65536 + 10, 50);
    EXPECT_EQ(columns_showing(50, colours::red), 0);
}

// A glyph sheet read beforehand makes the font its file makes: keyed and
// cut alike.
TEST_P(Font, AGlyphSheetAlreadyReadMakesTheFontOfItsFile)
{
    const std::string widths = widths_with({{'A', 5}});
    KoFont from_file(glyphs.c_str(), widths.c_str());
    // The loaded sheet goes straight to the font; the test keeps no pointer to it.
    KoFont from_sheet(ko_load_picture(glyphs.c_str()), widths.c_str());
    EXPECT_EQ(from_sheet.widths['A'], 5);
    clear();
    const std::vector<Uint8> blank = snapshot(video());
    // A advances by 5, so C's see-through half lies over A's red and a missing key would show. The
    // literal is split because D is a hex digit and would otherwise join the \xC8 escape.
    draw_text(&from_file, "ACB\xC8" "D", video(), 3, 7);
    const std::vector<Uint8> expected = snapshot(video());
    // Without this check, two fonts that both draw nothing would pass as equal.
    ASSERT_NE(expected, blank);
    clear();
    draw_text(&from_sheet, "ACB\xC8" "D", video(), 3, 7);
    EXPECT_EQ(snapshot(video()), expected);
}

TEST_P(Font, AMissingGlyphSheetDrawsNothing)
{
    // One sheet does not exist and the other can be opened but is not a picture. Both must leave
    // glyphs null, while the widths are still read and drawing does nothing.
    for (const std::string& sheet : {dir.path("missing.bmp"),
                                     dir.write("text.bmp", {'n', 'o', 't', ' ', 'B', 'M'})}) {
        SCOPED_TRACE(sheet);
        KoFont font(sheet.c_str(), widths_with({{'A', 3}}).c_str());
        EXPECT_EQ(font.glyphs, nullptr);
        EXPECT_EQ(font.widths['A'], 3);
        std::vector<Uint8> before = snapshot(video());
        draw_text(&font, "ABC", video(), 0, 0);
        EXPECT_EQ(snapshot(video()), before);
    }
}

} // namespace
