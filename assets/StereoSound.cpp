/*
 * Mixes samples into two float channels, scales them to a chosen peak and lays them out as a WAV
 * file, with its numbers stored low byte first.
 */
#include "StereoSound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

StereoSound::StereoSound(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}

void StereoSound::add(std::size_t frame, float sample, float pan, bool wrap)
{
    if (wrap)
        frame %= frames();
    else if (frame >= frames())
        return;
    // pan: -1 left .. 1 right, keeping the loudness even.
    left[frame] += sample * std::sqrt(0.5f * (1.0f - pan));
    // The two shares squared add up to 1; in the middle each side gets about 0.707. A pan outside
    // -1 to 1 would take the root of a negative number.
    right[frame] += sample * std::sqrt(0.5f * (1.0f + pan));
}

void StereoSound::normalise(float peak)
{
    // Not 0, so that a silent sound does not divide by zero.
    float loudest = 1e-9f;
    for (std::size_t i = 0; i < frames(); ++i)
        loudest = std::max({loudest, std::fabs(left[i]), std::fabs(right[i])});
    for (std::size_t i = 0; i < frames(); ++i) {
        left[i] *= peak / loudest;
        right[i] *= peak / loudest;
    }
}

namespace {

void put_u32(std::vector<unsigned char>& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void put_u16(std::vector<unsigned char>& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<unsigned char>(value));
    bytes.push_back(static_cast<unsigned char>(value >> 8));
}

void put_text(std::vector<unsigned char>& bytes, const char* four)
{
    bytes.insert(bytes.end(), four, four + 4);
}

} // namespace

std::vector<unsigned char> StereoSound::wav_bytes() const
{
    // Two channels of two bytes each make four bytes a frame.
    const std::uint32_t data_size = std::uint32_t(frames() * 4);
    std::vector<unsigned char> bytes;
    put_text(bytes, "RIFF");
    // The bytes after this field, before the samples: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's head.
    put_u32(bytes, 36 + data_size);
    put_text(bytes, "WAVE");
    put_text(bytes, "fmt ");
    put_u32(bytes, 16);
    put_u16(bytes, 1);  // PCM
    put_u16(bytes, 2);  // stereo
    put_u32(bytes, rate);
    put_u32(bytes, rate * 4);
    put_u16(bytes, 4);
    put_u16(bytes, 16);
    put_text(bytes, "data");
    put_u32(bytes, data_size);
    // Left and right alternate, and clamping before the scaling keeps loud samples from
    // overflowing 16 bits.
    for (std::size_t i = 0; i < frames(); ++i)
        for (float sample : {left[i], right[i]})
            put_u16(bytes, std::uint16_t(std::int16_t(std::lround(std::max(-1.0f, std::min(1.0f, sample)) * 32767.0f))));
    return bytes;
}
