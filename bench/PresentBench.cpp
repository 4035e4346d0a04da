// The cost of presenting one picture in the big window: scaling the game's
// 320x240 picture nearest-neighbour onto the display and updating it, at
// 3x (a 1920x1080 desktop) and 6x (3840x2160), windowed, at 32 and 16 bits
// per pixel. On SDL's dummy display this is the scaling alone; under an X
// server (SDL_VIDEODRIVER=x11, scripts/with-xvfb 3840x2160x24) it includes
// handing the picture to the server.
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "ScalingPresenter.h"

namespace {

struct DesktopOfSize : VideoModes {
    DesktopOfSize(int width, int height) : width(width), height(height) {}
    int desktop_width() const override { return width; }
    int desktop_height() const override { return height; }
    int width, height;
};

void present(benchmark::State& state)
{
    int desktop_height = int(state.range(0));
    int depth = int(state.range(1));
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_ShowCursor(SDL_DISABLE);
    {
        DesktopOfSize desktop(desktop_height * 16 / 9, desktop_height);
        ScalingPresenter presenter(desktop);
        SDL_Surface* canvas = presenter.open(320, 240, depth);
        if (!canvas) {
            state.SkipWithError("no video mode");
        } else {
            SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, 40, 80, 120));
            for (auto _ : state)
                presenter.present();
            state.SetLabel(std::to_string(presenter.scale()) + "x, " + std::to_string(depth) + " bits");
        }
    }
    SDL_Quit();
}

} // namespace

BENCHMARK(present)->Args({1080, 32})->Args({2160, 32})->Args({1080, 16})->Args({2160, 16})->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
