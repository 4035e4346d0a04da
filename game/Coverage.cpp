/*
 * Compares one drawing made on two grounds; the order is to construct, check made(), draw, call
 * read(), and only then ask for pixels.
 */
#include "Coverage.h"

#include <cstring>

Coverage::Coverage(const SDL_PixelFormat& format, int width, int height)
{
    for (SDL_Surface*& surface : grounds)
        surface = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, format.BitsPerPixel, format.Rmask, format.Gmask,
                                       format.Bmask, 0);
    if (!made())
        return;
    // The two colours are far enough apart in every channel to stay different when a 16-bit format
    // drops the low bits.
    SDL_FillRect(grounds[0], nullptr, SDL_MapRGB(grounds[0]->format, 1, 2, 3));
    SDL_FillRect(grounds[1], nullptr, SDL_MapRGB(grounds[1]->format, 250, 251, 252));
}

Coverage::~Coverage()
{
    // `locked` counts the grounds read() managed to lock, so a failure at the second unlocks just
    // the first.
    for (int i = 0; i < locked; ++i)
        SDL_UnlockSurface(grounds[i]);
    for (SDL_Surface* surface : grounds)
        SDL_FreeSurface(surface);
}

bool Coverage::read()
{
    for (; locked < 2; ++locked)
        if (SDL_LockSurface(grounds[locked]) != 0)
            return false;
    return true;
}

long Coverage::pixel(int x, int y) const
{
    Uint32 a = value_at(grounds[0], x, y), b = value_at(grounds[1], x, y);
    return a == b ? long(a) : -1;
}

Uint32 Coverage::value_at(const SDL_Surface* surface, int x, int y)
{
    Uint32 value = 0;
    std::memcpy(&value, at(surface, x, y), surface->format->BytesPerPixel);
    return value;
}
