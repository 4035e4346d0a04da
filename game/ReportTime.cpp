/*
 * Turns a span of ticks into text in a local buffer and draws it at once.
 */
#include "ReportTime.h"

#include <cstdio>

void format_time(Uint32 start_ticks, Uint32 end_ticks, char (&text)[16])
{
    Uint32 elapsed = end_ticks - start_ticks;
    unsigned seconds = elapsed / 1000;
    // Cut off, not rounded: 7429 ms gives 07.42.
    unsigned hundredths = (elapsed % 1000) / 10;
    std::snprintf(text, sizeof text, "%02u.%02u", seconds, hundredths);
}

void report_time(Uint32 start_ticks, Uint32 end_ticks, KoFont* font, SDL_Surface* target, int x, int y)
{
    char text[16];
    format_time(start_ticks, end_ticks, text);
    draw_text(font, text, target, x, y);
}
