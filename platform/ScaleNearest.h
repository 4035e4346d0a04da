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

#endif
