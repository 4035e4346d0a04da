#include "PictureFault.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

#include <SDL.h>

namespace {

// The parts of a BMP header that say how long the file must be: a 14-byte
// file header (the pixels' offset at 10), then an info header whose size
// comes first; OS/2's 12-byte one has 16-bit sizes, the others 32-bit ones
// and a compression method.
const std::size_t file_header_size = 14;
const std::size_t pixels_offset_at = 10;
const std::size_t os2_info_size = 12;
const std::size_t windows_info_size = 40;
const std::size_t headers_size = file_header_size + windows_info_size;
const std::uint32_t uncompressed = 0;
const std::uint32_t bit_fields = 3;

std::uint32_t little_endian(const unsigned char* bytes, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

// Whether a BMP file ends inside its headers, before its pixels start, or
// before its last row of pixels. A file that is no BMP at all is not.
bool ends_early(std::FILE* file, std::uint64_t size)
{
    unsigned char header[headers_size] = {};
    std::size_t got = std::fread(header, 1, sizeof header, file);
    if (std::memcmp(header, "BM", std::min<std::size_t>(got, 2)) != 0)
        return false;
    if (got < file_header_size + 4)
        return true;
    std::uint32_t info_size = little_endian(header + file_header_size, 4);
    std::uint64_t pixels_start = little_endian(header + pixels_offset_at, 4);
    if (info_size < os2_info_size)
        return false;
    if (size < file_header_size + info_size || size < pixels_start)
        return true;
    const unsigned char* info = header + file_header_size;
    bool os2 = info_size == os2_info_size;
    std::uint64_t width = os2 ? little_endian(info + 4, 2) : little_endian(info + 4, 4);
    std::int32_t height = os2 ? std::int16_t(little_endian(info + 6, 2)) : std::int32_t(little_endian(info + 8, 4));
    std::uint64_t bits_per_pixel = little_endian(info + (os2 ? 10 : 14), 2);
    std::uint32_t compression = os2 ? uncompressed : little_endian(info + 16, 4);
    if (compression != uncompressed && compression != bit_fields)
        return false;
    // Each row is padded to whole 32-bit words.
    std::uint64_t row_bytes = (width * bits_per_pixel + 31) / 32 * 4;
    return size < pixels_start + row_bytes * std::uint64_t(std::llabs(height));
}

// Our own words for what is wrong with the file, or null.
const char* file_fault(const char* path)
{
    struct stat about;
    if (stat(path, &about) != 0)
        return nullptr;
    if (S_ISDIR(about.st_mode))
        return "it is a folder";
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return errno == EACCES ? "permission denied" : nullptr;
    const char* fault = nullptr;
    if (about.st_size == 0)
        fault = "the file is empty";
    else if (ends_early(file, std::uint64_t(about.st_size)))
        fault = "the file is cut short";
    std::fclose(file);
    return fault;
}

const char* sdl_reason(const char* path)
{
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    if (!file)
        return SDL_GetError();
    if (SDL_Surface* picture = SDL_LoadBMP_RW(file, 1))
        SDL_FreeSurface(picture);
    return SDL_GetError();
}

} // namespace

const char* picture_fault(const char* path)
{
    const char* fault = file_fault(path);
    return fault ? fault : sdl_reason(path);
}
