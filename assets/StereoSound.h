// StereoSound: two channels of float samples (-1..1) at the game's mixer
// rate, with the voices the game's sounds and music are made of.
#ifndef STEREO_SOUND_H
#define STEREO_SOUND_H

#include <cstddef>
#include <vector>

class StereoSound {
public:
    static const int rate = 22050;

    explicit StereoSound(std::size_t frames);

    std::size_t frames() const { return left.size(); }

    // Adds a sample at a frame; with `wrap` the frame is taken modulo the
    // length, so that sounds ringing past the end carry on at the start.
    void add(std::size_t frame, float sample, float pan, bool wrap = false);

    // Scales everything so the loudest sample reaches `peak`.
    void normalise(float peak);

    // The samples as a 16-bit PCM stereo WAV file.
    std::vector<unsigned char> wav_bytes() const;

    std::vector<float> left, right;
};

#endif
