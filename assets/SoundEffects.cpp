#include "SoundEffects.h"

#include <algorithm>
#include <cmath>

namespace {

const float two_pi = 6.2831853f;

// A glide from one pitch to another along an exponential curve, with a
// soft start and a fading end, and a touch of the octave for roundness.
struct Glide {
    float seconds;
    float from_hz, to_hz;
    float curve;      // how fast the pitch moves: larger is quicker at first
    float octave;     // share of the octave above
    float attack;     // seconds
};

StereoSound glide(const Glide& g)
{
    StereoSound sound(std::size_t(g.seconds * StereoSound::rate));
    float phase = 0.0f;
    for (std::size_t i = 0; i < sound.frames(); ++i) {
        float t = float(i) / StereoSound::rate;
        float progress = (1.0f - std::exp(-g.curve * t / g.seconds)) / (1.0f - std::exp(-g.curve));
        float hz = g.from_hz * std::pow(g.to_hz / g.from_hz, progress);
        phase += two_pi * hz / StereoSound::rate;
        float envelope = std::min(1.0f, t / g.attack) * std::pow(1.0f - t / g.seconds, 1.5f);
        float sample = (std::sin(phase) + g.octave * std::sin(2.0f * phase)) * envelope;
        sound.add(i, sample, 0.0f);
    }
    sound.normalise(0.7f);
    return sound;
}

} // namespace

StereoSound make_floop() { return glide(Glide{0.3f, 180.0f, 1100.0f, 1.5f, 0.25f, 0.02f}); }

StereoSound make_bloop() { return glide(Glide{0.22f, 240.0f, 640.0f, 6.0f, 0.1f, 0.006f}); }
