/*
 * Paints anti-aliased shapes into two arrays, a colour and a coverage per pixel, and turns the
 * result into an SDL surface. Ellipses, lines and glows give paint_box a function that works out
 * one pixel's opacity, and paint_box passes the answer to blend, which clips and mixes. fill_rect
 * and paste call blend directly, while set overwrites a pixel without mixing.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace {

float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Coverage of a pixel centre at signed distance d from a shape's edge.
float coverage(float d) { return clamp01(0.5f - d); }

Uint8 to_byte(float v) { return Uint8(std::lround(clamp01(v) * 255.0f)); }

// The 16-bit display keeps the top 5, 6 and 5 bits of red, green and blue.
bool same_at_16_bits(const Uint8 rgb[3], const KeyColour& key)
{
    // One differing channel is enough to tell the two apart: against a black key (7, 3, 7) still
    // matches, but (8, 3, 7) does not.
    return (rgb[0] >> 3) == (key.r >> 3) && (rgb[1] >> 2) == (key.g >> 2) && (rgb[2] >> 3) == (key.b >> 3);
}

} // namespace

void keep_clear_of_key(Uint8 rgb[3], const KeyColour& key)
{
    if (!same_at_16_bits(rgb, key))
        return;
    const Uint8 key_rgb[3] = {key.r, key.g, key.b};
    const int step = 8;
    // Each channel moves towards the side with room, up for a dark key and down for a light one,
    // so the byte cannot overflow. With key 0, a value of 3 becomes 8, and 8 >> 3 is 1 instead of
    // 0.
    for (int c = 0; c < 3; ++c)
        rgb[c] = key_rgb[c] < 128 ? Uint8(std::max<int>(rgb[c], key_rgb[c] + step))
                                  : Uint8(std::min<int>(rgb[c], key_rgb[c] - step));
}

Canvas::Canvas(int width, int height)
    : w(width), h(height), colours(size_t(width) * size_t(height)), cover(size_t(width) * size_t(height), 0.0f)
{
}

// There is no range check here or in cover_at, so x and y must lie inside the canvas; pixels are
// stored row by row.
Colour Canvas::colour_at(int x, int y) const { return colours[size_t(y) * size_t(w) + size_t(x)]; }

float Canvas::cover_at(int x, int y) const { return cover[size_t(y) * size_t(w) + size_t(x)]; }

void Canvas::blend(int x, int y, const Colour& colour, float opacity)
{
    // Leaving on zero opacity also keeps the division by total below from being 0 / 0 on a bare
    // pixel.
    if (x < 0 || y < 0 || x >= w || y >= h || opacity <= 0.0f)
        return;
    size_t i = size_t(y) * size_t(w) + size_t(x);
    opacity = clamp01(opacity);
    // The old paint shows through what the new one leaves open. With cover 0.5 and opacity 0.5,
    // below is 0.25 and total 0.75, so the colour becomes two thirds new and one third old.
    float below = cover[i] * (1.0f - opacity);
    float total = opacity + below;
    const Colour& old = colours[i];
    colours[i] = Colour{(colour.r * opacity + old.r * below) / total, (colour.g * opacity + old.g * below) / total,
                        (colour.b * opacity + old.b * below) / total};
    cover[i] = total;
}

void Canvas::set(int x, int y, const Colour& colour, float pixel_cover)
{
    if (x < 0 || y < 0 || x >= w || y >= h)
        return;
    size_t i = size_t(y) * size_t(w) + size_t(x);
    colours[i] = colour;
    cover[i] = pixel_cover;
}

void Canvas::paint_box(int left, int top, int right, int bottom,
                       const std::function<float(float, float, Colour&)>& paint)
{
    // Both ends of the box are inclusive, hence the - 1 on the far sides. A box wholly outside the
    // canvas leaves the loops nothing to do.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, w - 1);
    bottom = std::min(bottom, h - 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            Colour colour;
            // The half-pixel shift gives paint the pixel's centre, which the edge distances are
            // measured from.
            float opacity = paint(float(x) + 0.5f, float(y) + 0.5f, colour);
            blend(x, y, colour, opacity);
        }
}

void Canvas::fill_rect(int left, int top, int width, int height, const Colour& colour, float opacity)
{
    // The far edges are exclusive here, unlike paint_box: left 5 and width 2 fill columns 5 and 6.
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            blend(x, y, colour, opacity);
}

void Canvas::fill_disc(float cx, float cy, float radius, const Colour& colour, float opacity)
{
    fill_ellipse(cx, cy, radius, radius, colour, opacity);
}

void Canvas::fill_ellipse(float cx, float cy, float rx, float ry, const Colour& colour, float opacity)
{
    paint_box(int(cx - rx) - 1, int(cy - ry) - 1, int(cx + rx) + 1, int(cy + ry) + 1,
              [&](float x, float y, Colour& c) {
                  c = colour;
                  float dx = (x - cx) / rx, dy = (y - cy) / ry;
                  // Scaling by the smaller radius turns the relative distance into pixels, exactly
                  // for a disc and roughly for an ellipse. With radius 2, a centre 2.25 away gives
                  // 0.25, so a quarter of the pixel is covered.
                  float d = (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
                  return coverage(d) * opacity;
              });
}

void Canvas::line(float x0, float y0, float x1, float y1, float thickness, const Colour& colour, float opacity)
{
    float r = thickness * 0.5f;
    float dx = x1 - x0, dy = y1 - y0;
    // The small floor prevents a division by zero when both ends coincide; the line then becomes a
    // round dot.
    float length2 = std::max(dx * dx + dy * dy, 1e-6f);
    paint_box(int(std::min(x0, x1) - r) - 1, int(std::min(y0, y1) - r) - 1, int(std::max(x0, x1) + r) + 1,
              int(std::max(y0, y1) + r) + 1, [&](float x, float y, Colour& c) {
                  c = colour;
                  // The nearest point on the segment, as a fraction of its length. Clamping it to
                  // the ends is what makes them round.
                  float t = clamp01(((x - x0) * dx + (y - y0) * dy) / length2);
                  float ex = x - (x0 + t * dx), ey = y - (y0 + t * dy);
                  return coverage(std::sqrt(ex * ex + ey * ey) - r) * opacity;
              });
}

void Canvas::glow(float cx, float cy, float radius, const Colour& colour, float opacity)
{
    paint_box(int(cx - radius) - 1, int(cy - radius) - 1, int(cx + radius) + 1, int(cy + radius) + 1,
              [&](float x, float y, Colour& c) {
                  c = colour;
                  float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / radius;
                  float fade = clamp01(1.0f - d);
                  // Squaring makes the light drop quickly: halfway out, a quarter of the opacity
                  // is left.
                  return fade * fade * opacity;
              });
}

void Canvas::paste(const Canvas& other, int x, int y)
{
    for (int row = 0; row < other.h; ++row)
        for (int column = 0; column < other.w; ++column)
            blend(x + column, y + row, other.colour_at(column, row), other.cover_at(column, row));
}

SDL_Surface* Canvas::to_surface(const KeyColour* key, const Colour& matte) const
{
    SDL_Surface* surface =
        SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    if (!surface)
        return nullptr;
    for (int y = 0; y < h; ++y) {
        // Rows are found through the pitch because SDL may pad them beyond w * 3 bytes.
        Uint8* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < w; ++x) {
            float a = cover_at(x, y);
            Uint8 rgb[3];
            // Key pixels are written exactly and skip keep_clear_of_key, which would push them off
            // the key.
            if (key && a < see_through_below) {
                rgb[0] = key->r, rgb[1] = key->g, rgb[2] = key->b;
            } else {
                // The surface has no alpha, so partial coverage is baked in here: cover 0.25 gives
                // a quarter paint and three quarters matte.
                Colour c = matte.mixed_with(colour_at(x, y), clamp01(a));
                rgb[0] = to_byte(c.r), rgb[1] = to_byte(c.g), rgb[2] = to_byte(c.b);
                if (key)
                    keep_clear_of_key(rgb, *key);
            }
            // 24-bit pixels are stored blue, green, red.
            row[x * 3 + 0] = rgb[2];
            row[x * 3 + 1] = rgb[1];
            row[x * 3 + 2] = rgb[0];
        }
    }
    return surface;
}
