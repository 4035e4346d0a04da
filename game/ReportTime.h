// The elapsed-time display: seconds and hundredths, such as 07.42.
#ifndef REPORT_TIME_H
#define REPORT_TIME_H

#include <SDL.h>

#include "KoFont.h"

// Formats the span from start_ticks to end_ticks (modulo 2^32, so it stays
// right across the wrap of the tick counter) into `text`, which holds 16 bytes.
void format_time(Uint32 start_ticks, Uint32 end_ticks, char (&text)[16]);

// Draws that span with the font onto `target`, the pen starting at (x, y).
void report_time(Uint32 start_ticks, Uint32 end_ticks, KoFont* font, SDL_Surface* target, int x, int y);

#endif
