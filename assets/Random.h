// Random: a small seeded generator (xorshift) and a hash noise, so that
// every picture and sound comes out the same on every build.
#ifndef RANDOM_H
#define RANDOM_H

#include <cstdint>

class Random {
public:
    explicit Random(std::uint32_t seed);

    std::uint32_t next();
    // A float in [low, high).
    float between(float low, float high);
    // An integer in [low, high].
    int whole_between(int low, int high);

    // A repeatable value in [0, 1) for a grid point; smooth_noise blends
    // it between grid points spaced `scale` pixels apart.
    static float hash(int x, int y, std::uint32_t seed);
    static float smooth_noise(float x, float y, float scale, std::uint32_t seed);

private:
    std::uint32_t state;
};

#endif
