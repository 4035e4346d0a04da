#include "ScaleNearest.h"

#include <cstdint>
#include <cstring>

namespace {

template <typename Pixel>
void widen_row(const Uint8* from, Uint8* to, int width, int scale)
{
    const Pixel* source = reinterpret_cast<const Pixel*>(from);
    Pixel* target = reinterpret_cast<Pixel*>(to);
    for (int x = 0; x < width; ++x) {
        Pixel pixel = source[x];
        for (int copy = 0; copy < scale; ++copy)
            *target++ = pixel;
    }
}

// Three bytes a pixel have no type of their own.
void widen_row_of_three_bytes(const Uint8* from, Uint8* to, int width, int scale)
{
    for (int x = 0; x < width; ++x, from += 3) {
        for (int copy = 0; copy < scale; ++copy, to += 3) {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
        }
    }
}

// 16-bit pixels at 2x, the bigger handhelds' 640x480: each pixel and its
// copy are one aligned 32-bit word, written at once with no inner loop.
void double_row_of_two_bytes(const Uint8* from, Uint8* to, int width)
{
    const Uint16* source = reinterpret_cast<const Uint16*>(from);
    Uint32* target = reinterpret_cast<Uint32*>(to);
    // Four pixels a turn: on the handheld the loop's own count and branch
    // cost as much as a pixel's load, doubling and store.
#pragma GCC unroll 4
    for (int x = 0; x < width; ++x) {
        Uint32 pixel = source[x];
        target[x] = pixel | pixel << 16;
    }
}

bool four_byte_aligned(const Uint8* at)
{
    return reinterpret_cast<std::uintptr_t>(at) % 4 == 0;
}

// At 1x (a window the size of the picture) the row is copied as it is.
void widen_row(int bytes_per_pixel, const Uint8* from, Uint8* to, int width, int scale)
{
    if (scale == 1) {
        std::memcpy(to, from, size_t(width * bytes_per_pixel));
        return;
    }
    if (bytes_per_pixel == 2 && scale == 2 && four_byte_aligned(to)) {
        double_row_of_two_bytes(from, to, width);
        return;
    }
    switch (bytes_per_pixel) {
    case 1: widen_row<Uint8>(from, to, width, scale); break;
    case 2: widen_row<Uint16>(from, to, width, scale); break;
    case 3: widen_row_of_three_bytes(from, to, width, scale); break;
    default: widen_row<Uint32>(from, to, width, scale); break;
    }
}

} // namespace

// Each row of the picture is widened once, into the first of its target
// rows; the others are copies of that one.
void scale_nearest(const SDL_Surface& picture, SDL_Surface& target, int scale, int left, int top)
{
    int bytes_per_pixel = picture.format->BytesPerPixel;
    size_t row_bytes = size_t(picture.w * scale * bytes_per_pixel);
    const Uint8* from = static_cast<const Uint8*>(picture.pixels);
    Uint8* to = static_cast<Uint8*>(target.pixels) + top * target.pitch + left * bytes_per_pixel;
    for (int y = 0; y < picture.h; ++y, from += picture.pitch) {
        Uint8* first = to;
        widen_row(bytes_per_pixel, from, first, picture.w, scale);
        to += target.pitch;
        for (int copy = 1; copy < scale; ++copy, to += target.pitch)
            std::memcpy(to, first, row_bytes);
    }
}
