/*
 * Renders the Latin-1 characters of a font into one sheet and records how far each moves the pen.
 * For each printable value, FreeType draws the glyph into its own buffer, coverage_in_cell copies
 * that into a 16 x 16 array, and paint_glyph adds the edge and writes the cell. The copy must
 * happen before the next character is loaded, because FreeType reuses the buffer.
 */
#include "FontSheet.h"

#include <algorithm>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

// Leaves out the two control ranges, 0 to 31 and 127 to 159.
bool printable(int value) { return (value >= 32 && value < 127) || value >= 160; }

// Owns the FreeType library and face for the length of one rendering.
class FreeTypeFace {
public:
    explicit FreeTypeFace(const std::string& path)
    {
        if (FT_Init_FreeType(&library) != 0)
            throw std::runtime_error("cannot start FreeType");
        if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            // A constructor that throws gets no destructor call, so the library has to be closed
            // by hand here.
            FT_Done_FreeType(library);
            throw std::runtime_error("cannot read the font " + path);
        }
    }
    ~FreeTypeFace()
    {
        // The face goes first, because closing the library also destroys the faces it still holds.
        FT_Done_Face(face);
        FT_Done_FreeType(library);
    }
    // A copy would free the same handles twice.
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// The glyph's coverage in its cell, the pen one pixel in from the left so
// that the edge fits, the baseline one pixel below the font's ascent.
void coverage_in_cell(FT_Face face, float cover[16][16])
{
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // FreeType gives sizes in 64ths of a pixel, so the shift yields whole pixels: 704 becomes 11
    // and the baseline is row 12.
    int baseline = 1 + int(face->size->metrics.ascender >> 6);
    // bitmap_top counts upwards from the baseline while rows count down: with baseline 12, a top
    // of 8 starts at row 4.
    int left = 1 + face->glyph->bitmap_left, top = baseline - face->glyph->bitmap_top;
    for (unsigned row = 0; row < bitmap.rows; ++row)
        for (unsigned column = 0; column < bitmap.width; ++column) {
            int x = left + int(column), y = top + int(row);
            if (x >= 0 && y >= 0 && x < 16 && y < 16)
                cover[y][x] = bitmap.buffer[row * unsigned(bitmap.pitch) + column] / 255.0f;
        }
}

void paint_glyph(Canvas& sheet, int value, const float cover[16][16])
{
    const Colour light_top = Colour::bytes(255, 252, 238), light_bottom = Colour::bytes(250, 220, 150);
    // Value 65 falls in column 1, row 4, so its cell starts at (16, 64).
    int x0 = (value % 16) * FontSheet::cell, y0 = (value / 16) * FontSheet::cell;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The strongest coverage among the pixel and its neighbours, which widens the glyph by
            // one pixel for the dark edge.
            float edge = 0.0f;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (x + dx >= 0 && y + dy >= 0 && x + dx < 16 && y + dy < 16)
                        edge = std::max(edge, cover[y + dy][x + dx]);
            if (edge <= 0.0f)
                continue;
            Colour light = light_top.mixed_with(light_bottom, float(y) / 15.0f);
            // The widened shape decides what is visible and the glyph's own coverage decides how
            // light it is: a neighbour with cover 0 next to a solid pixel is pure edge colour at
            // full coverage.
            sheet.set(x0 + x, y0 + y, FontSheet::edge_colour().mixed_with(light, cover[y][x]), edge);
        }
}

} // namespace

FontSheet FontSheet::render(const std::string& font_path)
{
    FreeTypeFace font(font_path);
    if (FT_Set_Pixel_Sizes(font.face, 0, pixel_size) != 0)
        throw std::runtime_error("cannot size the font " + font_path);
    FontSheet sheet;
    for (int value = 0; value < 256; ++value) {
        if (!printable(value))
            continue;
        // Latin-1 values are their own Unicode code points.
        if (FT_Load_Char(font.face, FT_ULong(value), FT_LOAD_RENDER) != 0)
            throw std::runtime_error("the font " + font_path + " has no glyph " + std::to_string(value));
        // Zeroed for each character, since coverage_in_cell writes just the pixels the glyph's
        // bitmap reaches.
        float cover[16][16] = {};
        coverage_in_cell(font.face, cover);
        paint_glyph(sheet.glyphs, value, cover);
        // Adding 32 rounds to the nearest pixel: an advance of 416, or 6.5 pixels, gives 7. A
        // space has nothing to paint but still gets its width here.
        sheet.widths[size_t(value)] = static_cast<unsigned char>((font.face->glyph->advance.x + 32) >> 6);
    }
    return sheet;
}
