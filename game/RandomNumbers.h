// The game's own random numbers: the additive generator of the GNU C
// library's random() (degree 31, seeded through a Lehmer sequence, its
// first 310 numbers thrown away), so that a seed gives the same snow and
// the same lights on every platform, whatever C library the program is
// built against, and the same as the game always drew from glibc.
#ifndef RANDOM_NUMBERS_H
#define RANDOM_NUMBERS_H

#include <SDL.h>

class RandomNumbers {
public:
    // The largest number next() gives; the smallest is 0.
    static constexpr int max = 2147483647;

    explicit RandomNumbers(Uint32 seed = 1) { set_seed(seed); }

    // Starts the sequence that seed gives.
    void set_seed(Uint32 seed);
    // The next number of the sequence, 0..max.
    int next();
    // The next number as a fraction of max + 1, in float: from 0 up to 1
    // (the largest numbers round to 1 itself).
    float next_fraction() { return fraction_of(next()); }
    static float fraction_of(int number) { return float(number) * (1.0f / (float(max) + 1.0f)); }

private:
    static constexpr int degree = 31;
    static constexpr int separation = 3;

    Uint32 table[degree];
    int front = separation;
    int rear = 0;
};

#endif
