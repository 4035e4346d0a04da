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
    // Whether something was drawn at (x, y).
    bool covered(int x, int y) const
    {
        const Uint8* a = at(grounds[0], x, y);
        const Uint8* b = at(grounds[1], x, y);
        switch (grounds[0]->format->BytesPerPixel) {
        case 2: return *reinterpret_cast<const Uint16*>(a) == *reinterpret_cast<const Uint16*>(b);
        case 4: return *reinterpret_cast<const Uint32*>(a) == *reinterpret_cast<const Uint32*>(b);
        default: return pixel(x, y) >= 0;
        }
    }

private:
    static const Uint8* at(const SDL_Surface* surface, int x, int y)
    {
        return static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel;
    }
    static Uint32 value_at(const SDL_Surface* surface, int x, int y);

    SDL_Surface* grounds[2] = {nullptr, nullptr};
    int locked = 0;
};

#endif
