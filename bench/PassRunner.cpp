// Runs passes of the game's busiest scene, or their floor, for tools that
// count instructions (callgrind natively; callgrind under qemu-arm for the
// handheld): they count inside measured_passes or measured_floor only.
//   bench_pass_runner DEPTH pass|floor COUNT
// COUNT passes at the designed rate are COUNT / 200 seconds of play; every
// pass presents its picture.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BlitRecorder.h"
#include "BusiestScene.h"

extern "C" __attribute__((noinline)) void measured_passes(BusiestScene& scene, int count)
{
    for (int i = 0; i < count; ++i)
        scene.run_pass();
}

extern "C" __attribute__((noinline)) void measured_floor(const BlitRecorder& floor,
                                                         SDL_Surface* screen, int count)
{
    for (int i = 0; i < count; ++i)
        floor.run_floor(screen);
}

int main(int argc, char** argv)
{
    if (argc != 4 || (std::strcmp(argv[2], "pass") != 0 && std::strcmp(argv[2], "floor") != 0)) {
        std::fprintf(stderr, "usage: %s DEPTH pass|floor COUNT\n", argv[0]);
        return 2;
    }
    BusiestScene scene;
    if (!scene.start(std::atoi(argv[1])))
        return 1;
    int count = std::atoi(argv[3]);
    if (std::strcmp(argv[2], "pass") == 0) {
        measured_passes(scene, count);
    } else {
        BlitRecorder floor;
        floor.record([&scene] { scene.run_pass(); });
        measured_floor(floor, scene.game.screen, count);
    }
    return 0;
}
