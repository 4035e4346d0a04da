/*
 * Brings up SDL's video and sets a software mode for the object's lifetime. The screen surface
 * belongs to SDL, so the destructor shuts the subsystem down and does not free it. The static
 * helpers work on any surface given to them.
 */
#include "TestScreen.h"

#include <stdexcept>
#include <string>

TestScreen::TestScreen(int bits_per_pixel, int width, int height)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0)
        throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
    screen = SDL_SetVideoMode(width, height, bits_per_pixel, SDL_SWSURFACE);
    if (!screen)
        throw std::runtime_error(std::string("video mode: ") + SDL_GetError());
}

TestScreen::~TestScreen()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Uint32 TestScreen::rgb_at(SDL_Surface* surface, int x, int y)
{
    // Some surfaces have valid pixels just while locked. The point must lie inside the surface, as
    // nothing here checks it.
    SDL_LockSurface(surface);
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 pixel = 0;
    switch (surface->format->BytesPerPixel) {
    case 1: pixel = row[x]; break;
    case 2: pixel = reinterpret_cast<const Uint16*>(row)[x]; break;
    case 4: pixel = reinterpret_cast<const Uint32*>(row)[x]; break;
    default: {
        // No integer type is 3 bytes wide, so the value is put together lowest byte first: x = 2
        // reads bytes 6, 7 and 8 of the row.
        const Uint8* at = row + x * 3;
        pixel = Uint32(at[0]) | Uint32(at[1]) << 8 | Uint32(at[2]) << 16;
    }
    }
    SDL_UnlockSurface(surface);
    Uint8 red, green, blue;
    // Widens each channel to 8 bits, so that results from different depths come in the same form.
    SDL_GetRGB(pixel, surface->format, &red, &green, &blue);
    return Uint32(red) << 16 | Uint32(green) << 8 | blue;
}

void TestScreen::fill(SDL_Surface* surface, Uint8 red, Uint8 green, Uint8 blue)
{
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, red, green, blue));
}
