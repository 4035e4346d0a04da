/*
 * Synthesises a two-chorus tune by adding separate layers of sound into one buffer. The note
 * tables give pitches and lengths in beats, and play_chorus turns them into sample positions for
 * the bell melody and the bass. The second chorus adds a harmony voice, and sleigh bells then run
 * through the whole piece. Levels are evened out once at the end, when the layers have been
 * summed.
 */
#include "JingleBells.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Random.h"

namespace {

const float two_pi = 6.2831853f;
// 147 beats a minute is exactly 9000 samples a beat.
const std::size_t samples_per_beat = StereoSound::rate * 60 / 147;
const int beats_per_bar = 4;

// A note: MIDI pitch and length in beats; pitch 0 is a rest.
struct Note {
    int pitch;
    float beats;
};

const int G4 = 67, A4 = 69, B4 = 71, C5 = 72, D5 = 74;

// These notes fill 24 beats, or six bars; either ending adds 8 more to complete an eight-bar half.
// Changed lengths must keep that sum, or the melody drifts from the bass, which counts bars on its
// own.
const std::vector<Note> chorus_first_half = {
    {B4, 1}, {B4, 1}, {B4, 2},      {B4, 1}, {B4, 1}, {B4, 2},
    {B4, 1}, {D5, 1}, {G4, 1.5f},   {A4, 0.5f}, {B4, 4},
    {C5, 1}, {C5, 1}, {C5, 1.5f},   {C5, 0.5f},
    {C5, 1}, {B4, 1}, {B4, 1},      {B4, 0.5f}, {B4, 0.5f},
};
const std::vector<Note> first_ending = {{B4, 1}, {A4, 1}, {A4, 1}, {B4, 1}, {A4, 2}, {D5, 2}};
const std::vector<Note> second_ending = {{D5, 1}, {D5, 1}, {C5, 1}, {A4, 1}, {G4, 4}};

// The chord of each of the chorus's sixteen bars, as a bass root and fifth.
struct Chord {
    // MIDI pitches. For C and D7 the fifth lies below the root, which keeps the bass between 43
    // and 52.
    int root, fifth;
};
const Chord G{43, 50}, C{48, 43}, A7{45, 52}, D7{50, 45};
const Chord chorus_chords[16] = {G, G, G, G, C, G, A7, D7, G, G, G, G, C, G, D7, G};

// Pitch 69 is 440 Hz, and twelve semitones double or halve it: 57 gives 220 Hz.
float hz(int pitch) { return 440.0f * std::pow(2.0f, float(pitch - 69) / 12.0f); }

// A struck bell: a few inharmonic partials, the higher ones dying faster.
void ring_bell(StereoSound& music, std::size_t start, int pitch, float loudness, float pan)
{
    // Each row holds a multiple of the base frequency, a loudness and a decay rate per second.
    const float partials[][3] = {{1.0f, 1.0f, 1.6f}, {2.0f, 0.45f, 2.6f}, {3.0f, 0.18f, 4.0f},
                                 {4.16f, 0.12f, 6.0f}, {5.43f, 0.07f, 9.0f}};
    // At 147 beats a minute 1.6 seconds is about 3.9 beats, so bells ring into the notes after
    // them. The closing note starts four beats before the end and still fits.
    const std::size_t length = std::size_t(1.6f * StereoSound::rate);
    float base = hz(pitch);
    for (const auto& partial : partials) {
        float step = two_pi * base * partial[0] / StereoSound::rate;
        // Partials close to half the sample rate are dropped, since above that limit they would
        // fold back as false lower tones.
        if (base * partial[0] > 0.45f * StereoSound::rate)
            continue;
        for (std::size_t i = 0; i < length; ++i) {
            float t = float(i) / StereoSound::rate;
            // Rising over 40 samples avoids a click at the start.
            float attack = std::min(1.0f, float(i) / 40.0f);
            music.add(start + i, loudness * partial[1] * attack * std::exp(-partial[2] * t) * std::sin(step * float(i)),
                      pan, true);
        }
    }
}

// A plucked bass note lasting about a beat.
void pluck_bass(StereoSound& music, std::size_t start, int pitch, float loudness)
{
    float step = two_pi * hz(pitch) / StereoSound::rate;
    for (std::size_t i = 0; i < samples_per_beat; ++i) {
        float t = float(i) / StereoSound::rate;
        // The last factor fades the final 400 samples to almost nothing, so the note ends without
        // a click where the next pluck begins.
        float envelope = std::min(1.0f, float(i) / 60.0f) * std::exp(-3.5f * t) *
                         std::min(1.0f, float(samples_per_beat - i) / 400.0f);
        // The octave above dies away faster than the root, so the pluck starts bright and turns
        // mellow.
        float wave = std::sin(step * float(i)) + 0.3f * std::sin(2.0f * step * float(i)) * std::exp(-8.0f * t);
        music.add(start + i, loudness * envelope * wave, 0.0f, true);
    }
}

// A shake of sleigh bells: bright noise with a quick fade.
void shake_sleigh_bells(StereoSound& music, std::size_t start, float loudness, Random& random)
{
    const std::size_t length = std::size_t(0.09f * StereoSound::rate);
    float previous = 0.0f;
    for (std::size_t i = 0; i < length; ++i) {
        float noise = random.between(-1.0f, 1.0f);
        // Slow changes are nearly equal from one sample to the next and cancel out, while fast
        // ones survive.
        float bright = noise - previous;  // only the high end of the noise
        previous = noise;
        float t = float(i) / StereoSound::rate;
        // Swings the loudness between 0.2 and 1.0, 31 times a second, for a rattle.
        float shimmer = 0.6f + 0.4f * std::sin(two_pi * 31.0f * t);
        music.add(start + i, loudness * bright * shimmer * std::exp(-40.0f * t), -0.4f, true);
    }
}

std::vector<Note> chorus()
{
    std::vector<Note> notes = chorus_first_half;
    notes.insert(notes.end(), first_ending.begin(), first_ending.end());
    notes.insert(notes.end(), chorus_first_half.begin(), chorus_first_half.end());
    notes.insert(notes.end(), second_ending.begin(), second_ending.end());
    return notes;
}

// The note a diatonic third below, in G major.
int third_below(int pitch)
{
    const int scale[] = {55, 57, 59, 60, 62, 64, 66, 67, 69, 71, 72, 74, 76};
    // Starting at 2 keeps i - 2 inside the table. Pitch 71 is found at index 9 and gives index 7,
    // which is 67.
    for (int i = 2; i < 13; ++i)
        if (scale[i] == pitch)
            return scale[i - 2];
    // For pitches outside the table, a plain major third; the melody's five pitches are all in it.
    return pitch - 4;
}

void play_chorus(StereoSound& music, std::size_t start, bool with_harmony)
{
    float beat = 0.0f;
    for (const Note& note : chorus()) {
        // Lengths are multiples of half a beat, so the position comes out exact: beat 1.5 is
        // sample 13500.
        std::size_t at = start + std::size_t(beat * float(samples_per_beat));
        // Bells sound an octave above the written pitch, with the harmony below softer and panned
        // to the opposite side.
        ring_bell(music, at, note.pitch + 12, 0.5f, 0.25f);
        if (with_harmony)
            ring_bell(music, at, third_below(note.pitch) + 12, 0.3f, -0.25f);
        beat += note.beats;
    }
    for (int bar = 0; bar < 16; ++bar)
        for (int b = 0; b < beats_per_bar; ++b) {
            const Chord& chord = chorus_chords[bar];
            std::size_t at = start + std::size_t(bar * beats_per_bar + b) * samples_per_beat;
            // Root and fifth alternate, the root falling on the first and third beats of the bar.
            pluck_bass(music, at, b % 2 == 0 ? chord.root : chord.fifth, 0.55f);
        }
}

} // namespace

StereoSound make_jingle_bells()
{
    // 16 bars of 4 beats at 9000 samples make 576000 samples.
    const std::size_t chorus_length = 16 * beats_per_bar * samples_per_beat;
    StereoSound music(2 * chorus_length);
    play_chorus(music, 0, false);
    play_chorus(music, chorus_length, true);
    Random random(1857);
    // Half a beat is 4500 samples, so two choruses hold 256 shakes, louder on the beat than
    // between beats. They share one generator, so the noise carries on from shake to shake.
    for (std::size_t eighth = 0; eighth < music.frames() / (samples_per_beat / 2); ++eighth)
        shake_sleigh_bells(music, eighth * (samples_per_beat / 2), eighth % 2 ? 0.12f : 0.22f, random);
    // This has to come last, because a layer added afterwards would change the peak level again.
    music.normalise(0.8f);
    return music;
}
