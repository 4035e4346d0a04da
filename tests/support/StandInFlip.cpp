/*
 * present flips, fingerprints the picture and moves the clock on; after_pass then files that
 * fingerprint under the time it is given, so open must come first and a pass without a picture
 * adds nothing.
 */
#include "StandInFlip.h"

SDL_Surface* StandInFlip::open(int width, int height, int depth)
{
    screen = ScreenPresenter::open(width, height, depth);
    return screen;
}

void StandInFlip::present()
{
    ScreenPresenter::present();
    last_picture = fingerprint(screen);
    presented = true;
    clock.advance(flip_ms);
}

void StandInFlip::after_pass(Uint32 now)
{
    if (presented)
        shown[now] = last_picture;
    presented = false;
}

// FNV-1a over the picture's rows.
std::uint64_t StandInFlip::fingerprint(SDL_Surface* surface)
{
    std::uint64_t hash = 14695981039346656037ull;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        // Stops at the picture's width, leaving out the padding that pitch may add to a row.
        for (int x = 0; x < surface->w * surface->format->BytesPerPixel; ++x)
            hash = (hash ^ row[x]) * 1099511628211ull;
    }
    SDL_UnlockSurface(surface);
    return hash;
}
