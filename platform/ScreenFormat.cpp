/*
 * Copies a screen's depth, channel masks and any palette into a new software surface, which the
 * caller must free with SDL_FreeSurface.
 */
#include "ScreenFormat.h"

SDL_Surface* ScreenFormat::new_surface(const SDL_Surface& screen, int width, int height)
{
    const SDL_PixelFormat& format = *screen.format;
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, format.BitsPerPixel, format.Rmask,
                                                format.Gmask, format.Bmask, format.Amask);
    if (surface && format.palette)
        SDL_SetColors(surface, format.palette->colors, 0, format.palette->ncolors);
    return surface;
}
