// Runs the game's busiest scene, or the floor of its pass, for tools that
// count instructions (callgrind natively; callgrind under qemu-arm for the
// handheld): they count inside measured_start, measured_passes,
// measured_play or measured_floor only.
//   bench_pass_runner DEPTH start|pass|play|floor COUNT
// start: the game started, nothing more.
// pass:  COUNT passes at the designed rate, every one presented.
// play:  COUNT seconds of play as the game plays them on a display of the
//        usual rate (200 passes, 60 of them presented, a second), after a
//        second to settle; prints the passes and pictures it ran.
// floor: COUNT times the blits and flip of a presented pass, done directly.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BlitRecorder.h"
#include "BusiestScene.h"

namespace {

// Turns of the display-rate loop in a second of play.
const int turns_per_second = int(DisplayRefresh::usual_hz);

} // namespace

extern "C" __attribute__((noinline)) bool measured_start(BusiestScene& scene, int depth)
{
    return scene.start(depth);
}

extern "C" __attribute__((noinline)) void measured_passes(BusiestScene& scene, int count)
{
    for (int i = 0; i < count; ++i)
        scene.run_pass();
}

extern "C" __attribute__((noinline)) void measured_play(BusiestScene& scene, int turns)
{
    for (int i = 0; i < turns; ++i)
        scene.run_display_turn();
}

extern "C" __attribute__((noinline)) void measured_floor(const BlitRecorder& floor,
                                                         SDL_Surface* screen, int count)
{
    for (int i = 0; i < count; ++i)
        floor.run_floor(screen);
}

namespace {

void play(BusiestScene& scene, int seconds)
{
    for (int i = 0; i < turns_per_second; ++i)
        scene.run_display_turn();
    long passes_before = scene.passes_run;
    measured_play(scene, seconds * turns_per_second);
    std::printf("played %d s: %ld passes, %d pictures\n", seconds, scene.passes_run - passes_before,
                seconds * turns_per_second);
}

} // namespace

int main(int argc, char** argv)
{
    const char* what = argc == 4 ? argv[2] : "";
    if (std::strcmp(what, "start") != 0 && std::strcmp(what, "pass") != 0 && std::strcmp(what, "play") != 0 &&
        std::strcmp(what, "floor") != 0) {
        std::fprintf(stderr, "usage: %s DEPTH start|pass|play|floor COUNT\n", argv[0]);
        return 2;
    }
    BusiestScene scene;
    if (!measured_start(scene, std::atoi(argv[1])))
        return 1;
    int count = std::atoi(argv[3]);
    if (std::strcmp(what, "pass") == 0) {
        measured_passes(scene, count);
    } else if (std::strcmp(what, "play") == 0) {
        play(scene, count);
    } else if (std::strcmp(what, "floor") == 0) {
        BlitRecorder floor;
        floor.record([&scene] { scene.run_pass(); });
        measured_floor(floor, scene.screen, count);
    }
    return 0;
}
