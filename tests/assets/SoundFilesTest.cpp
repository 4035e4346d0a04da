// The sounds load into the mixer as the game opens it, are short, and are
// 16-bit stereo PCM at the mixer's rate; the music decodes, lasts as long
// as promised and loops without a jump.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include "DataPath.h"

namespace {

// The mixer opened as the game opens it, on SDL's dummy audio driver.
class Mixer : public ::testing::Test {
protected:
    // The audio subsystem has to be up before the mixer opens on it, and TearDown undoes the two
    // in reverse. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 128), 0) << Mix_GetError();
    }
    void TearDown() override
    {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

// A file that cannot be opened gives an empty vector, which the caller's size check then reports.
std::vector<unsigned char> read_file(const std::string& path)
{
    std::vector<unsigned char> bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        // An int, so that the byte 0xFF stays distinct from EOF.
        int c;
        while ((c = std::fgetc(file)) != EOF)
            bytes.push_back(static_cast<unsigned char>(c));
        std::fclose(file);
    }
    return bytes;
}

// Walks from the highest byte down, shifting as it goes: the bytes 22 56 00 00 (hex) give 0x5622,
// which is 22050. It does no bounds check, so the caller must make sure that at + size lies within
// the bytes.
unsigned little_endian(const std::vector<unsigned char>& bytes, size_t at, int size)
{
    unsigned value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + size_t(i)];
    return value;
}

const char* const effects[] = {"floop.wav", "bloop.wav"};

TEST_F(Mixer, EachEffectIsAShortSixteenBitStereoWaveAtTheMixersRate)
{
    for (const char* name : effects) {
        SCOPED_TRACE(name);
        std::vector<unsigned char> wav = read_file(data_path(name));
        ASSERT_GE(wav.size(), 44u);
        EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
        // These offsets hold for a plain header whose format chunk comes first; the 44-byte check
        // above keeps the reads in range.
        EXPECT_EQ(little_endian(wav, 20, 2), 1u) << "PCM";
        EXPECT_EQ(little_endian(wav, 22, 2), 2u) << "channels";
        EXPECT_EQ(little_endian(wav, 24, 4), 22050u) << "rate";
        EXPECT_EQ(little_endian(wav, 34, 2), 16u) << "bits";

        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(data_path(name).c_str(), "rb"), 1);
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        // alen counts bytes in the mixer's own format: 22050 frames of two channels of two bytes
        // make 88200 a second, so the limits below are 4410 and 44100 bytes.
        double seconds = double(chunk->alen) / (22050.0 * 2 * 2);
        EXPECT_GT(seconds, 0.05);
        EXPECT_LT(seconds, 0.5);
        Mix_FreeChunk(chunk);
    }
}

TEST_F(Mixer, TheMusicLoadsAsTheGameLoadsIt)
{
    Mix_Music* music = Mix_LoadMUS(data_path("jinglebells.ogg").c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), MUS_OGG);
    Mix_FreeMusic(music);
}

// The whole music decoded, left and right interleaved.
struct Decoded {
    int channels = 0;
    long rate = 0;
    double seconds = 0.0;
    std::vector<float> samples;
};

// When the file cannot be opened the result keeps its zero channels, which fails the first check
// in both music tests.
Decoded decode(const std::string& path)
{
    Decoded decoded;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        return decoded;
    vorbis_info* info = ov_info(&file, -1);
    decoded.channels = info->channels;
    decoded.rate = info->rate;
    decoded.seconds = ov_time_total(&file, -1);
    float** pcm;
    int section;
    long frames;
    // Each call yields up to 1024 frames, with one array per channel, which the inner loops
    // interleave. Zero at the end of the stream and a negative error both end the loop.
    while ((frames = ov_read_float(&file, &pcm, 1024, &section)) > 0)
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < decoded.channels; ++c)
                decoded.samples.push_back(pcm[c][i]);
    ov_clear(&file);
    return decoded;
}

TEST(Music, IsStereoAtTheMixersRateAndBetweenTwentyAndSixtySecondsLong)
{
    Decoded music = decode(data_path("jinglebells.ogg"));
    EXPECT_EQ(music.channels, 2);
    EXPECT_EQ(music.rate, 22050);
    EXPECT_GE(music.seconds, 20.0);
    EXPECT_LE(music.seconds, 60.0);
    // Compares the samples actually decoded with the length the stream states, so decoding that
    // stopped early shows up here. The tolerance is about 220 frames.
    EXPECT_NEAR(double(music.samples.size()) / 2 / 22050, music.seconds, 0.01);
}

TEST(Music, LoopsWithoutAClick)
{
    Decoded music = decode(data_path("jinglebells.ogg"));
    ASSERT_EQ(music.channels, 2);
    ASSERT_GT(music.samples.size(), 4u);
    // The step from the last sample to the first is no bigger than the
    // steps the music makes anywhere else.
    std::vector<float> steps;
    // Two entries back is the previous sample of the same channel, so left is never compared with
    // right.
    for (size_t i = 2; i < music.samples.size(); ++i)
        steps.push_back(std::fabs(music.samples[i] - music.samples[i - 2]));
    std::sort(steps.begin(), steps.end());
    // The limit is the 99.9th percentile rather than the maximum, so a few sharp attacks cannot
    // raise it. Of 1,000,000 sorted steps it takes index 999000, with 999 above it.
    float usual_step = steps[steps.size() * 999 / 1000];
    // Index of the last frame's left sample; adding c reaches the right one.
    size_t last = music.samples.size() - 2;
    for (size_t c = 0; c < 2; ++c)
        EXPECT_LE(std::fabs(music.samples[c] - music.samples[last + c]), usual_step) << "channel " << c;
}

} // namespace
