// Canvas: a picture being painted, in float colour with a coverage (alpha)
// per pixel. Shapes are anti-aliased from their distance to the pixel
// centre. A finished canvas becomes a 24-bit SDL surface: with a see-through
// colour, uncovered pixels get exactly that colour and covered ones are
// laid over the colour they will be seen against (the matte) and then kept
// clear of the see-through colour, also at 16 bits per pixel.
#ifndef CANVAS_H
#define CANVAS_H

#include <functional>
#include <vector>

#include <SDL.h>

#include "Colour.h"
#include "SceneLayout.h"

using layout::KeyColour;

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return w; }
    int height() const { return h; }

    Colour colour_at(int x, int y) const;
    float cover_at(int x, int y) const;

    // Lays a colour over the pixel with the given opacity (0..1).
    void blend(int x, int y, const Colour& colour, float opacity = 1.0f);
    // Sets the pixel exactly, coverage included.
    void set(int x, int y, const Colour& colour, float cover = 1.0f);

    // Calls paint(x, y) for every pixel of a box, clipped to the canvas;
    // paint answers the opacity and may set the colour.
    void paint_box(int left, int top, int right, int bottom,
                   const std::function<float(float x, float y, Colour& colour)>& paint);

    void fill_rect(int left, int top, int width, int height, const Colour& colour, float opacity = 1.0f);
    void fill_disc(float cx, float cy, float radius, const Colour& colour, float opacity = 1.0f);
    void fill_ellipse(float cx, float cy, float rx, float ry, const Colour& colour, float opacity = 1.0f);
    // A line with round ends, `thickness` pixels across.
    void line(float x0, float y0, float x1, float y1, float thickness, const Colour& colour,
              float opacity = 1.0f);
    // A soft round glow fading from `opacity` at the centre to 0 at `radius`.
    void glow(float cx, float cy, float radius, const Colour& colour, float opacity);

    // Copies another canvas over this one at (x, y), coverage and all.
    void paste(const Canvas& other, int x, int y);

    // A 24-bit surface; the caller frees it. Without a key every pixel is
    // laid over the matte and drawn.
    SDL_Surface* to_surface(const KeyColour* key, const Colour& matte) const;

    // Pixels with less coverage than this are see-through.
    static constexpr float see_through_below = 0.2f;

private:
    int w, h;
    std::vector<Colour> colours;
    std::vector<float> cover;
};

// The colour kept clear of the key: a pixel that a 16-bit display would
// turn into the key is pushed at least one 16-bit step away from it.
void keep_clear_of_key(Uint8 rgb[3], const KeyColour& key);

#endif
