// Surfaces in a screen's own pixel format (its palette too, at 8 bits), to
// draw a picture on that is then copied onto the screen without a
// conversion: the whole-picture screen's and the desktop's canvas.
#ifndef SCREEN_FORMAT_H
#define SCREEN_FORMAT_H

#include <SDL.h>

class ScreenFormat {
public:
    // A blank software surface of the given size in the format of `screen`;
    // null when out of memory.
    static SDL_Surface* new_surface(const SDL_Surface& screen, int width, int height);
};

#endif
