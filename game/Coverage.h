// Which pixels of a picture some drawing colours, found by drawing it on two
// grounds of different colours: what the drawing leaves alone differs, what
// it colours is the same on both, whatever see-through colour, clipping or
// blitter decided it.
#ifndef COVERAGE_H
#define COVERAGE_H

#include <SDL.h>

class Coverage {
public:
    // Grounds of `width` x `height` pixels in `format`; none when out of
    // memory (made() is false).
    Coverage(const SDL_PixelFormat& format, int width, int height);
    ~Coverage();
    Coverage(const Coverage&) = delete;
    Coverage& operator=(const Coverage&) = delete;

    bool made() const { return grounds[0] && grounds[1]; }

    // Draws a part of the scene, or anything that draws itself onto a
    // surface, on both grounds; only before the pixels are read.
    template <typename Part>
    void draw(Part& part)
    {
        for (SDL_Surface* surface : grounds)
            part.draw_onto(surface);
    }

    // Locks the grounds for reading, once everything is drawn; false when
    // they cannot be read.
    bool read();

    // The pixel at (x, y) of what was drawn, or -1 where nothing was.
    long pixel(int x, int y) const;
    // Whether something was drawn at each pixel of row y, told to
    // `each(x, covered)` from left to right.
    template <typename Each>
    void each_in_row(int y, Each each) const
    {
        switch (grounds[0]->format->BytesPerPixel) {
        case 2: each_alike<Uint16>(y, each); return;
        case 4: each_alike<Uint32>(y, each); return;
        default:
            for (int x = 0; x < grounds[0]->w; ++x)
                each(x, pixel(x, y) >= 0);
        }
    }

private:
    static const Uint8* at(const SDL_Surface* surface, int x, int y)
    {
        return static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel;
    }
    static Uint32 value_at(const SDL_Surface* surface, int x, int y);

    // Pixels of one size are alike where the drawing coloured them.
    template <typename Pixel, typename Each>
    void each_alike(int y, Each each) const
    {
        const Pixel* a = reinterpret_cast<const Pixel*>(at(grounds[0], 0, y));
        const Pixel* b = reinterpret_cast<const Pixel*>(at(grounds[1], 0, y));
        for (int x = 0; x < grounds[0]->w; ++x)
            each(x, a[x] == b[x]);
    }

    SDL_Surface* grounds[2] = {nullptr, nullptr};
    int locked = 0;
};

#endif
