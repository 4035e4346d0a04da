// The game's bitmap font, rendered from a TrueType font: a 16 x 16 grid of
// 16 x 16 cells (value v in column v mod 16, row v div 16) with light
// glyphs inside a near-black edge, and each value's advance width from the
// font's own metrics. Control values get an empty cell and no width.
#ifndef FONT_SHEET_H
#define FONT_SHEET_H

#include <string>
#include <vector>

#include "Canvas.h"

struct FontSheet {
    static const int cell = 16;
    static const int pixel_size = 11;

    Canvas glyphs{cell * 16, cell * 16};
    std::vector<unsigned char> widths = std::vector<unsigned char>(256, 0);

    // Throws std::runtime_error when the font cannot be read.
    static FontSheet render(const std::string& font_path);

    // The edge around every glyph: dark, but never the see-through black.
    static Colour edge_colour() { return Colour::bytes(8, 8, 8); }
};

#endif
