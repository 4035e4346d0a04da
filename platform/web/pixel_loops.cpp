// The loops of the page's SDL emulation (library_sdl12*.js) that visit every
// pixel of a picture, run as WebAssembly. The game's start runs each of
// them over a few pictures only, once: in JavaScript each ran slowly then,
// before the browser had compiled it, and the page's first picture waited
// for all of them. Pixels are words of red, green, blue and alpha bytes
// (little-endian), as the emulation keeps them.
#include <cstdint>

#include <emscripten.h>

extern "C" {

// The pixels of a 24-bit BMP's rows, each `stride` bytes of blue, green and
// red, the bottom row first where `bottom_up`: opaque.
EMSCRIPTEN_KEEPALIVE void page_bmp_pixels(const std::uint8_t* rows, int stride, int width, int height, int bottom_up,
                                          std::uint32_t* pixels)
{
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* from = rows + stride * (bottom_up ? height - 1 - y : y);
        std::uint32_t* to = pixels + width * y;
        for (int x = 0; x < width; ++x, from += 3)
            to[x] = 0xff000000u | std::uint32_t(from[0]) << 16 | std::uint32_t(from[1]) << 8 | from[2];
    }
}

// The key's pixels made see-through (0).
EMSCRIPTEN_KEEPALIVE void page_key_out(std::uint32_t* pixels, int count, std::uint32_t key)
{
    for (int i = 0; i < count; ++i)
        if (pixels[i] == key)
            pixels[i] = 0;
}

// What the pixels' alphas are: 1 where each is opaque or see-through (255
// or 0), and 2 more where each is opaque.
EMSCRIPTEN_KEEPALIVE int page_alpha_kinds(const std::uint32_t* pixels, int count)
{
    bool whole = true, opaque = true;
    for (int i = 0; i < count && whole; ++i) {
        std::uint32_t alpha = pixels[i] >> 24;
        opaque = opaque && alpha == 255;
        whole = alpha == 0 || alpha == 255;
    }
    return (whole ? 1 : 0) | (opaque ? 2 : 0);
}

} // extern "C"
