// The game's random numbers told in advance: the sequence the game's
// generator gives for a seed, and a cursor that follows the game's draws
// (snow step: chance, column, drift; a placed light: one number).
#ifndef RANDOM_REPLAY_H
#define RANDOM_REPLAY_H

#include <cstddef>
#include <vector>

class RandomReplay {
public:
    struct Flake {
        int column;
        float x_velocity;
    };

    explicit RandomReplay(unsigned seed, std::size_t count = 20000);

    // Follows one snow step; answers whether it starts a flake, and which.
    bool snow_step(bool pool_full, Flake& started);
    bool snow_step(bool pool_full);
    // Follows the placing of a light; answers its first frame.
    unsigned light_frame();

    int next();
    int peek(std::size_t ahead = 0) const { return numbers.at(cursor + ahead); }
    std::size_t drawn() const { return cursor; }

private:
    std::vector<int> numbers;
    std::size_t cursor = 0;
};

#endif
