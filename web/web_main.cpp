// Vantrelle in a web page. The one loop turns once per animation frame of
// the browser, paced by game time; `--demo` (the page's ?demo) lets the
// attract mode's player play. The page's title tells when the tree is
// finished, for people and for tests.
#include <cstring>

#include <emscripten.h>

#include "AnimationFramePacing.h"
#include "DemoPlayer.h"
#include "Game.h"
#include "GameLoop.h"
#include "KeyboardControls.h"
#include "ReportTime.h"

namespace {

// Everything the page keeps for the whole game: main() does not return
// while the browser runs the frames, so nothing of it lives on a stack.
struct Page {
    explicit Page(bool demo) : demo(demo), player(game, keys, nullptr) {}

    bool demo;
    Clock clock;
    Game game;
    AnimationFramePacing pacing{clock};
    KeyboardControls keys;   // the touch zones press keys, as the player does
    DemoPlayer player;
    GameLoop loop{game, pacing, demo ? &player : nullptr};
    bool finished_shown = false;
};

Page* page = nullptr;

// The browser offers a gamepad only once one of its buttons is pressed.
void open_gamepad_when_offered()
{
    if (SDL_NumJoysticks() > 0 && !SDL_JoystickOpened(0))
        SDL_JoystickOpen(0);
}

void show_finished_title(const Game& game)
{
    char time[16];
    format_time(game.state.start_ticks, game.state.end_ticks, time);
    EM_ASM({ document.title = 'Vantrelle \u2013 finished ' + UTF8ToString($0); }, time);
}

void end_game()
{
    emscripten_cancel_main_loop();
    page->game.shut_down();
    EM_ASM({ if (Module['gameEnded']) Module['gameEnded'](); });
}

void animation_frame()
{
    open_gamepad_when_offered();
    page->loop.turn();
    if (!page->finished_shown && page->game.tree_finished()) {
        show_finished_title(page->game);
        page->finished_shown = true;
    }
    if (page->game.state.done)
        end_game();
}

} // namespace

// A touch zone pressed (held 1) or let go (0): -1 left, 0 throw, +1 right.
extern "C" EMSCRIPTEN_KEEPALIVE void vantrelle_touch(int zone, int held)
{
    if (!page)
        return;
    Control control = zone < 0 ? Control::left : zone > 0 ? Control::right : Control::throw_bulb;
    if (held)
        page->keys.press(control);
    else
        page->keys.release(control);
}

int main(int argc, char** argv)
{
    bool demo = argc > 1 && std::strcmp(argv[1], "--demo") == 0;
    page = new Page(demo);
    if (!page->game.start_up(page->clock))
        return 1;
    emscripten_set_main_loop(animation_frame, 0, 1);
    return 0;
}
