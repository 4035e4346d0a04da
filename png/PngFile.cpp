/*
 * Turns an SDL surface into a PNG on disk in two stages: the pixels are unpacked into one tightly
 * packed RGB buffer, then libpng encodes that buffer into an open stdio file. The save entry point
 * turns away a null or empty surface before touching the disk, so the helpers can count on
 * positive sizes. An encoder failure comes back as a plain false, and save then adds the message
 * and removes the partial file.
 */
#include "PngFile.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <png.h>

namespace {

// The surface's pixels as rows of red, green and blue bytes.
std::vector<png_byte> rgb_rows(SDL_Surface* surface)
{
    std::vector<png_byte> rgb(size_t(surface->w) * size_t(surface->h) * 3);
    SDL_LockSurface(surface);
    const int bytes_per_pixel = surface->format->BytesPerPixel;
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond w *
        // bytes_per_pixel.
        const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            Uint32 pixel = 0;
            const Uint8* at = row + x * bytes_per_pixel;
            // The pixel value is assembled by its width in bytes; bytes 10 20 30 (hex) of a
            // three-byte pixel give 0x302010 on a little-endian machine.
            if (bytes_per_pixel == 1)
                pixel = *at;
            else if (bytes_per_pixel == 2)
                pixel = *reinterpret_cast<const Uint16*>(at);
            else if (bytes_per_pixel == 3)
                pixel = SDL_BYTEORDER == SDL_LIL_ENDIAN ? Uint32(at[0] | at[1] << 8 | at[2] << 16)
                                                        : Uint32(at[2] | at[1] << 8 | at[0] << 16);
            else
                std::memcpy(&pixel, at, 4);
            png_byte* out = &rgb[(size_t(y) * size_t(surface->w) + size_t(x)) * 3];
            SDL_GetRGB(pixel, surface->format, &out[0], &out[1], &out[2]);
        }
    }
    SDL_UnlockSurface(surface);
    return rgb;
}

bool fail(std::string* error, const std::string& why)
{
    if (error)
        *error = why;
    return false;
}

// libpng reports errors by a long jump back into the function that set it up.
bool write_rows(std::FILE* file, int width, int height, std::vector<png_byte>& rgb)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Declared before setjmp so that a jump back lands while the vector is still alive and the
    // return destroys it normally.
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    for (int y = 0; y < height; ++y)
        rows[size_t(y)] = &rgb[size_t(y) * size_t(width) * 3];
    // libpng is handed pointers into rgb, so neither rows nor rgb may be resized before the write
    // is done.
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool PngFile::save(SDL_Surface* surface, const std::string& path, std::string* error)
{
    if (!surface || surface->w <= 0 || surface->h <= 0)
        return fail(error, "no picture to save");
    std::vector<png_byte> rgb = rgb_rows(surface);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return fail(error, "cannot write " + path + ": " + std::strerror(errno));
    bool written = write_rows(file, surface->w, surface->h, rgb);
    // fclose flushes the last buffered bytes, so a full disk may show up only here; it runs even
    // after a failed encode.
    bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::remove(path.c_str());
        return fail(error, "cannot write " + path + ": the PNG encoder or the file failed");
    }
    return true;
}
