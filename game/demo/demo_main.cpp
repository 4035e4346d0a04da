// vantrelle-demo: the game plays itself, like an arcade cabinet's attract
// mode, in a window on the real clock or, with --headless, without a window
// on a clock of its own as fast as the machine allows. Either way the game
// runs 200 passes a second of game time; --rate is how many turns of the
// loop a second of the headless clock holds, as a display of that rate
// would (200, the default: one pass and its picture a turn).
//
//   vantrelle-demo [--headless] [--rate TURNS_PER_SECOND] [--pictures FOLDER]
//
// Run it from the folder that holds the game's files.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Clock.h"
#include "DemoSession.h"
#include "DisplayRefresh.h"
#include "GameStart.h"
#include "GameLoop.h"
#include "HeadlessGame.h"
#include "ScreenPresenter.h"

namespace {

struct DemoOptions {
    bool headless = false;
    double turns_per_second = 200;
    std::string pictures_folder;
};

bool read_options(int argc, char** argv, DemoOptions& options)
{
    for (int i = 1; i < argc; ++i) {
        bool has_value = i + 1 < argc;
        if (std::strcmp(argv[i], "--headless") == 0) {
            options.headless = true;
        } else if (std::strcmp(argv[i], "--rate") == 0 && has_value) {
            options.turns_per_second = std::atof(argv[++i]);
            if (!(options.turns_per_second >= 1 && options.turns_per_second <= 100000))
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
        std::printf("usage: vantrelle-demo [--headless] [--rate TURNS_PER_SECOND] [--pictures FOLDER]\n");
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
    InputEdge edge(inputs, linux_pads);
    DemoSession session(game, screen, edge, options.pictures_folder, stdout);
    // Headless, the stepped clock moves on by a turn's share of a second at
    // the chosen rate; in a window, turns come once per display refresh.
    double turns_per_second = options.headless ? options.turns_per_second : DisplayRefresh::rate_hz();
    GameLoop(game, screen, presenter, edge, &session).run_until_done(clock, turns_per_second);
    return session.won() ? 0 : 1;
}
