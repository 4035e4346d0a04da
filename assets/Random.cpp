/*
 * Makes repeatable random numbers in two ways: a sequence that advances one stored state, and
 * noise computed from coordinates and a seed alone, which does not depend on the order of calls.
 */
#include "Random.h"

#include <cmath>

// Xorshift never leaves a state of 0, so a zero seed is replaced.
Random::Random(std::uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}

std::uint32_t Random::next()
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

float Random::between(float low, float high)
{
    return low + (high - low) * float(next() >> 8) * (1.0f / 16777216.0f);
}

int Random::whole_between(int low, int high)
{
    return low + int(next() % std::uint32_t(high - low + 1));
}

float Random::hash(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return float(h >> 8) * (1.0f / 16777216.0f);
}

float Random::smooth_noise(float x, float y, float scale, std::uint32_t seed)
{
    float gx = x / scale, gy = y / scale;
    // floor, not a plain cast, keeps negative positions in the right cell: -0.5 gives cell -1 and
    // fraction 0.5.
    int ix = int(std::floor(gx)), iy = int(std::floor(gy));
    float fx = gx - float(ix), fy = gy - float(iy);
    // Flattens the blend at both ends, which hides creases along the grid lines.
    fx = fx * fx * (3.0f - 2.0f * fx);
    fy = fy * fy * (3.0f - 2.0f * fy);
    float top = hash(ix, iy, seed) + (hash(ix + 1, iy, seed) - hash(ix, iy, seed)) * fx;
    float bottom = hash(ix, iy + 1, seed) + (hash(ix + 1, iy + 1, seed) - hash(ix, iy + 1, seed)) * fx;
    return top + (bottom - top) * fy;
}
