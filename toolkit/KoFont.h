// KoFont: a bitmap font of 256 glyphs, each in a 16 x 16 cell of one
// glyph sheet (value v in column v mod 16, row v div 16, black see-through),
// spaced by a table of 256 advance widths read from a 256-byte file.
// A width file that is missing or shorter than 256 bytes gives every glyph
// the width 16; a glyph sheet that cannot be read leaves `glyphs` null and
// every text then draws nothing.
#ifndef KO_FONT_H
#define KO_FONT_H

#include <SDL.h>

class KoFont {
public:
    static constexpr int glyph_size = 16;
    static constexpr Uint8 fallback_width = 16;

    KoFont(const char* glyph_sheet_path, const char* widths_path);
    // The same font from a glyph sheet already read and converted
    // (ko_load_picture, or null where it could not be), not yet keyed, which
    // it owns from now on: a caller that must not be busy long at a time
    // reads the sheet and keys it apart.
    KoFont(SDL_Surface* glyph_sheet, const char* widths_path);
    ~KoFont();
    KoFont(const KoFont&) = delete;
    KoFont& operator=(const KoFont&) = delete;

    Uint8 widths[256];
    SDL_Surface* glyphs;

private:
    void key_glyphs();
    void load_widths(const char* widths_path);
};

// Draws a zero-terminated text with its first glyph's cell at (x, y):
// one whole 16 x 16 cell per byte, the pen moving right by that byte's
// width; no line breaks.
void draw_text(const KoFont* font, const char* text, SDL_Surface* target, int x, int y);

#endif
