// vantrelle-demo: the game plays itself, like an arcade cabinet's attract
// mode, in a window on the real clock or, with --headless, without a window
// on a clock of its own as fast as the machine allows.
//
//   vantrelle-demo [--headless] [--rate PASSES_PER_SECOND] [--pictures FOLDER]
//
// Run it from the folder that holds the game's files.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Clock.h"
#include "DemoSession.h"
#include "GameStart.h"
#include "GameLoop.h"
#include "HeadlessGame.h"
#include "RealTimePacing.h"
#include "ScreenPresenter.h"
#include "SteppedPacing.h"

namespace {

struct DemoOptions {
    bool headless = false;
    double passes_per_second = 200;
    std::string pictures_folder;
};

bool read_options(int argc, char** argv, DemoOptions& options)
{
    for (int i = 1; i < argc; ++i) {
        bool has_value = i + 1 < argc;
        if (std::strcmp(argv[i], "--headless") == 0) {
            options.headless = true;
        } else if (std::strcmp(argv[i], "--rate") == 0 && has_value) {
            options.passes_per_second = std::atof(argv[++i]);
            if (!(options.passes_per_second >= 1 && options.passes_per_second <= 100000))
                return false;
        } else if (std::strcmp(argv[i], "--pictures") == 0 && has_value) {
            options.pictures_folder = argv[++i];
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    DemoOptions options;
    if (!read_options(argc, argv, options)) {
        std::printf("usage: vantrelle-demo [--headless] [--rate PASSES_PER_SECOND] [--pictures FOLDER]\n");
        return 2;
    }
    SdlSystem sdl;
    ScreenPresenter presenter;
    Clock clock;
    if (options.headless) {
        // No window and no sound device: SDL's dummy drivers, a 32-bit screen.
        HeadlessGame::use_dummy_drivers();
        clock = Clock::stepped(1);
    }
    Game game;
    SDL_Surface* screen = start_game(sdl, presenter, game, clock, options.headless ? 32 : 0);
    if (!screen)
        return 1;
    InputQueue inputs;
    DemoSession session(game, screen, inputs, options.pictures_folder, stdout);
    SteppedPacing stepped(clock, options.passes_per_second);
    RealTimePacing real_time(clock);
    Pacing& pacing = options.headless ? static_cast<Pacing&>(stepped) : real_time;
    GameLoop(game, screen, presenter, inputs, pacing, &session).run_until_done();
    return session.won() ? 0 : 1;
}
