// The first numbers of the game's random sequence for a few seeds, as JSON
// (seed: numbers), for the browser tests to hold the browser build's
// against the C library's: built for the page's WebAssembly and run by
// node, it prints the game's own generator; built natively with --glibc,
// glibc's srandom() and rand(), which the game's sequence has always been.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "RandomNumbers.h"

namespace {

const Uint32 seeds[] = {1, 2, 999, 20241224, 4294967295u};
const int numbers_per_seed = 8;

} // namespace

int main(int argc, char** argv)
{
    bool glibc = argc > 1 && std::strcmp(argv[1], "--glibc") == 0;
#ifndef __GLIBC__
    if (glibc) {
        std::fprintf(stderr, "random-numbers: --glibc needs a build against glibc\n");
        return 2;
    }
#endif
    std::printf("{");
    for (Uint32 seed : seeds) {
        RandomNumbers game_numbers(seed);
        if (glibc)
            srandom(seed);
        std::printf("%s\n  \"%u\": [", seed == seeds[0] ? "" : ",", seed);
        for (int drawn = 0; drawn < numbers_per_seed; ++drawn)
            std::printf("%s%d", drawn ? ", " : "", glibc ? rand() : game_numbers.next());
        std::printf("]");
    }
    std::printf("\n}\n");
    return 0;
}
