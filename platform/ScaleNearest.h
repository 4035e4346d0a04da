// Nearest-neighbour scaling by a whole number: every pixel of the picture
// becomes a square of scale x scale pixels, so it stays sharp.
#ifndef SCALE_NEAREST_H
#define SCALE_NEAREST_H

#include <SDL.h>

// Draws `picture`, `scale` times as wide and as high, onto `target` with
// its top-left corner at (left, top); the two have the same pixel format,
// the scaled picture lies inside the target, and the target is locked if
// it must be.
void scale_nearest(const SDL_Surface& picture, SDL_Surface& target, int scale, int left, int top);

// As scale_nearest, but only where `picture` differs from `shown`, a copy
// of the picture last drawn there (the same size and format); `shown` is
// brought up to date. Most of a picture is the same as the one before it,
// and comparing is much cheaper than scaling.
void scale_nearest_changes(const SDL_Surface& picture, SDL_Surface& shown, SDL_Surface& target, int scale, int left,
                           int top);

#endif
