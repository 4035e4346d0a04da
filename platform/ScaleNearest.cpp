#include "ScaleNearest.h"

#include <cstdint>
#include <cstring>

#if defined(__arm__) && defined(__ARM_PCS_VFP)
#include <arm_neon.h>
#include <sys/auxv.h>
#define ROWS_COMPARED_BY_NEON 1
#endif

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

// Widens pixels [first, end) of a picture's row into the first of the
// row's target rows, then copies them to the others.
void scale_span(const Uint8* row, Uint8* target_row, int target_pitch, int bytes_per_pixel, int scale, int first,
                int end)
{
    Uint8* to = target_row + first * scale * bytes_per_pixel;
    widen_row(bytes_per_pixel, row + first * bytes_per_pixel, to, end - first, scale);
    size_t bytes = size_t((end - first) * scale * bytes_per_pixel);
    for (int copy = 1; copy < scale; ++copy)
        std::memcpy(to + copy * target_pitch, to, bytes);
}

// Pixels compared at once: 16 are a whole number of 32-bit words at every
// depth, and few enough that a snowflake changes little more than itself.
const int block_pixels = 16;

// Whether two blocks of pixels are the same: their words' differences are
// gathered with no loop and tested once, which on the handheld costs a
// small part of scaling them.
template <int bytes_per_pixel>
bool same_block(const Uint8* a, const Uint8* b)
{
    const Uint32* first = reinterpret_cast<const Uint32*>(a);
    const Uint32* second = reinterpret_cast<const Uint32*>(b);
    Uint32 difference = 0;
#pragma GCC unroll 16
    for (int word = 0; word < block_pixels * bytes_per_pixel / 4; ++word)
        difference |= first[word] ^ second[word];
    return difference == 0;
}

#if ROWS_COMPARED_BY_NEON
// armhf's memcmp is plain C, a word at a time; NEON takes 32 bytes an
// instruction. Most ARMv7 processors have it, but armhf does not require
// it: it is used where the kernel says the processor has it.
const bool has_neon = getauxval(AT_HWCAP) & HWCAP_ARM_NEON;

// The loads pull the bytes apart into two registers, which does not matter
// to whether they are the same.
__attribute__((target("fpu=neon"))) bool same_bytes_by_neon(const Uint8* a, const Uint8* b, size_t bytes)
{
    const Uint8* end = a + (bytes - bytes % 32);
    uint8x16_t difference = vdupq_n_u8(0);
    for (; a != end; a += 32, b += 32) {
        uint8x16x2_t first = vld2q_u8(a), second = vld2q_u8(b);
        difference = vorrq_u8(difference, vorrq_u8(veorq_u8(first.val[0], second.val[0]),
                                                   veorq_u8(first.val[1], second.val[1])));
    }
    uint32x2_t halves = vreinterpret_u32_u8(vorr_u8(vget_low_u8(difference), vget_high_u8(difference)));
    return (vget_lane_u32(halves, 0) | vget_lane_u32(halves, 1)) == 0 &&
           (bytes % 32 == 0 || std::memcmp(a, b, bytes % 32) == 0);
}
#endif

// Whether two rows of pixels are the same: most of a picture's rows are
// the same as the picture's before, and a row is compared much faster
// whole than a block at a time.
bool same_bytes(const Uint8* a, const Uint8* b, size_t bytes)
{
#if ROWS_COMPARED_BY_NEON
    if (has_neon)
        return same_bytes_by_neon(a, b, bytes);
#endif
    return std::memcmp(a, b, bytes) == 0;
}

// Where the picture's rows begin on the target.
Uint8* target_origin(const SDL_Surface& picture, SDL_Surface& target, int left, int top)
{
    return static_cast<Uint8*>(target.pixels) + top * target.pitch + left * picture.format->BytesPerPixel;
}

// A row of the picture, the same row of the picture last shown and the
// first of its rows on the target.
struct ChangedRow {
    const Uint8* from;
    Uint8* last;
    Uint8* to;
    int target_pitch, bytes_per_pixel, scale;

    // Scales pixels [first, end) and remembers them as shown.
    void update(int first, int end) const
    {
        scale_span(from, to, target_pitch, bytes_per_pixel, scale, first, end);
        std::memcpy(last + first * bytes_per_pixel, from + first * bytes_per_pixel,
                    size_t((end - first) * bytes_per_pixel));
    }

    void next(int picture_pitch, int shown_pitch)
    {
        from += picture_pitch;
        last += shown_pitch;
        to += scale * target_pitch;
    }
};

// Scales and remembers the runs of blocks of a row that changed; pixels
// past the last whole block are compared as one more block.
template <int bytes_per_pixel>
void update_changed_blocks(const ChangedRow& row, int width)
{
    if (same_bytes(row.from, row.last, size_t(width * bytes_per_pixel)))
        return;
    int blocks_end = width - width % block_pixels;
    int changed_from = -1;
    for (int x = 0; x < blocks_end; x += block_pixels) {
        if (!same_block<bytes_per_pixel>(row.from + x * bytes_per_pixel, row.last + x * bytes_per_pixel)) {
            if (changed_from < 0)
                changed_from = x;
        } else if (changed_from >= 0) {
            row.update(changed_from, x);
            changed_from = -1;
        }
    }
    if (changed_from < 0 && blocks_end < width &&
        std::memcmp(row.from + blocks_end * bytes_per_pixel, row.last + blocks_end * bytes_per_pixel,
                    size_t((width - blocks_end) * bytes_per_pixel)) != 0)
        changed_from = blocks_end;
    if (changed_from >= 0)
        row.update(changed_from, width);
}

template <int bytes_per_pixel>
void update_changed_rows(ChangedRow row, const SDL_Surface& picture, const SDL_Surface& shown)
{
    for (int y = 0; y < picture.h; ++y, row.next(picture.pitch, shown.pitch))
        update_changed_blocks<bytes_per_pixel>(row, picture.w);
}

} // namespace

void scale_nearest(const SDL_Surface& picture, SDL_Surface& target, int scale, int left, int top)
{
    int bytes_per_pixel = picture.format->BytesPerPixel;
    const Uint8* from = static_cast<const Uint8*>(picture.pixels);
    Uint8* to = target_origin(picture, target, left, top);
    for (int y = 0; y < picture.h; ++y, from += picture.pitch, to += scale * target.pitch)
        scale_span(from, to, target.pitch, bytes_per_pixel, scale, 0, picture.w);
}

void scale_nearest_changes(const SDL_Surface& picture, SDL_Surface& shown, SDL_Surface& target, int scale, int left,
                           int top)
{
    ChangedRow row{static_cast<const Uint8*>(picture.pixels), static_cast<Uint8*>(shown.pixels),
                   target_origin(picture, target, left, top), target.pitch, picture.format->BytesPerPixel, scale};
    switch (row.bytes_per_pixel) {
    case 1: update_changed_rows<1>(row, picture, shown); break;
    case 2: update_changed_rows<2>(row, picture, shown); break;
    case 3: update_changed_rows<3>(row, picture, shown); break;
    default: update_changed_rows<4>(row, picture, shown); break;
    }
}
