#include "KoFont.h"

#include <cstdio>
#include <cstring>

#include "KoSprite.h"

KoFont::KoFont(const char* glyph_sheet_path, const char* widths_path)
    : KoFont(ko_load_picture(glyph_sheet_path), widths_path)
{
}

KoFont::KoFont(SDL_Surface* glyph_sheet, const char* widths_path) : glyphs(glyph_sheet)
{
    key_glyphs();
    load_widths(widths_path);
}

KoFont::~KoFont()
{
    SDL_FreeSurface(glyphs);
}

// Keyed, but not run-length encoded: a glyph is a 16 x 16 cell cut from the
// sheet, and an encoded sheet is walked from its top-left corner to the cell
// for every glyph drawn.
void KoFont::key_glyphs()
{
    if (glyphs)
        SDL_SetColorKey(glyphs, SDL_SRCCOLORKEY, SDL_MapRGB(SDL_GetVideoSurface()->format, 0, 0, 0));
}

// A width table is all or nothing: a short file is not half used.
void KoFont::load_widths(const char* widths_path)
{
    FILE* file = std::fopen(widths_path, "rb");
    size_t read = file ? std::fread(widths, 1, sizeof widths, file) : 0;
    if (read < sizeof widths)
        std::memset(widths, fallback_width, sizeof widths);
    if (file)
        std::fclose(file);
}

void draw_text(const KoFont* font, const char* text, SDL_Surface* target, int x, int y)
{
    if (!font->glyphs)
        return;
    SDL_Rect source = {0, 0, KoFont::glyph_size, KoFont::glyph_size};
    int pen_x = x;
    for (const unsigned char* byte = reinterpret_cast<const unsigned char*>(text); *byte; ++byte) {
        // Past the right edge nothing more can show. Glyphs wholly left of
        // the target are skipped: both keep the pen from wrapping round the
        // 16-bit rectangle onto the target.
        if (pen_x >= target->w)
            break;
        Uint8 value = *byte;
        if (pen_x > -KoFont::glyph_size) {
            source.x = Sint16((value & 15) << 4);
            source.y = Sint16(value & 0xF0);
            SDL_Rect destination = {Sint16(pen_x), Sint16(y), 0, 0};
            SDL_UpperBlit(font->glyphs, &source, target, &destination);
        }
        pen_x += font->widths[value];
    }
}
