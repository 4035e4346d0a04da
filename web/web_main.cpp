// Vantrelle in a web page. The one loop turns once per frame the display
// shows, paced by game time; `--demo` (the page's ?demo) lets the
// attract mode's player play. The page's title tells when the tree is
// finished, for people and for tests. Gamepads play as on the desktop, in
// the browser's standard numbering.
#include <algorithm>
#include <cstring>
#include <memory>

#include <emscripten.h>

#include "DemoPlayer.h"
#include "Game.h"
#include "GameLoop.h"
#include "GameStart.h"
#include "InputEdge.h"
#include "InputQueue.h"
#include "PictureScale.h"
#include "ScreenPresenter.h"

// The page's frames (platform/web/library_sdl12_screen.js): `frame` runs once
// for each frame the display shows, until they stop.
extern "C" void page_each_frame(void (*frame)());
extern "C" void page_stop_frames();

namespace {

// Browsers offer up to four gamepads.
const int max_pads = 4;

// Everything the page keeps for the whole game: the start and the frames
// run in the page's tasks after main(), so nothing of it lives on a stack.
// SDL, declared first, shuts down after everything that uses it when the
// game ends and the page is let go of.
struct Page {
    // Before every pass the input edge reads the page's devices into the
    // inputs: the keys, as SDL's events, then the pads, or the demo player
    // instead, which also follows each pass.
    explicit Page(bool demo) : demo(demo)
    {
        if (demo)
            edge.let_play(&player);
    }

    bool demo;
    SdlSystem sdl;
    ScreenPresenter presenter;
    Clock clock;
    Game game;
    GameStart start{sdl, presenter, game, clock};
    SDL_Surface* screen = nullptr;
    InputQueue inputs;   // the keys, the touch zones, the pads and the demo player press here
    InputEdge edge{inputs, browser_pads};
    DemoPlayer player{game, inputs, nullptr};
    bool taken[max_pads] = {};
    std::unique_ptr<GameLoop> loop;
    bool finished_shown = false;
};

Page* page = nullptr;

// The browser's pads offered now, a bit for each index below `count`: one
// look at the browser's pads, where each of SDL's joystick calls takes one
// of its own (a look costs the page's main thread every frame).
EM_JS(int, offered_pads, (int count), {
    var pads = navigator.getGamepads ? navigator.getGamepads() : [];
    var offered = 0;
    for (var index = 0; index < count && index < pads.length; index++) {
        if (pads[index]) offered |= 1 << index;
    }
    return offered;
});

// The browser offers a gamepad only once one of its buttons is pressed, and
// a pad may be plugged in at any time: each one offered is taken once.
void take_offered_pads()
{
    int offered = offered_pads(max_pads);
    for (int index = 0; index < max_pads; ++index) {
        if (page->taken[index] || !(offered & (1 << index)))
            continue;
        page->taken[index] = true;
        page->edge.add_joystick(index);
    }
}

void show_finished_title(const Game& game)
{
    char time[16];
    Game::format_time(game.start_ticks, game.end_ticks, time);
    EM_ASM({ document.title = 'Vantrelle \u2013 finished ' + UTF8ToString($0); }, time);
}

void end_game()
{
    page_stop_frames();
    delete page;
    page = nullptr;
    EM_ASM({ if (Module['gameEnded']) Module['gameEnded'](); });
}

void display_frame()
{
    take_offered_pads();
    page->loop->turn(page->clock.now());
    if (!page->finished_shown && page->game.tree_finished()) {
        show_finished_title(page->game);
        page->finished_shown = true;
    }
    if (page->game.done)
        end_game();
}

// Runs `step` in a task of the page's own, after whatever the page has
// waiting (a message to itself waits for no timer), by the one channel
// the program keeps for it.
using Step = void (*)();
EM_JS(void, in_next_task, (Step step), {
    var channel = Module.nextTask || (Module.nextTask = new MessageChannel());
    channel.port1.onmessage = function() { wasmTable.get(step)(); };
    channel.port2.postMessage(null);
});

// The game starts in steps, one a task: a phone's page would otherwise be
// deaf to its player for the whole start. Then the page runs the frames.
void start_step()
{
    switch (page->start.step()) {
    case GameStart::Progress::going:
        in_next_task(start_step);
        return;
    case GameStart::Progress::failed:
        return;
    case GameStart::Progress::started:
        break;
    }
    page->screen = page->start.screen();
    page->loop.reset(new GameLoop(page->game, page->screen, page->presenter, page->edge,
                                  page->demo ? &page->player : nullptr));
    // Every joystick in a browser is a pad, read by polling; its button
    // events would reach the input table as the handheld's buttons.
    SDL_JoystickEventState(SDL_IGNORE);
    page_each_frame(display_frame);
    EM_ASM({ if (Module['gameStarted']) Module['gameStarted'](); });
}

} // namespace

// A touch zone pressed (held 1) or let go (0): -1 left, 0 throw, +1 right.
extern "C" EMSCRIPTEN_KEEPALIVE void vantrelle_touch(int zone, int held)
{
    if (!page)
        return;
    Control control = zone < 0 ? Control::left : zone > 0 ? Control::right : Control::throw_bulb;
    if (held)
        page->inputs.press(control);
    else
        page->inputs.release(control);
}

// The game time at which the game started, which seeded its random numbers:
// 0 until it has started. For the tests, which load the page more than once.
extern "C" EMSCRIPTEN_KEEPALIVE unsigned vantrelle_start_ticks()
{
    return page && page->screen ? page->game.start_ticks : 0;
}

// The largest whole scale at which the game's picture fits the page's room
// for it, width by height, and at least 1: the desktop's rule.
extern "C" EMSCRIPTEN_KEEPALIVE int vantrelle_picture_scale(int width, int height)
{
    return std::max(1, PictureScale::fitting(width, height, layout::screen_width, layout::screen_height));
}

int main(int argc, char** argv)
{
    bool demo = argc > 1 && std::strcmp(argv[1], "--demo") == 0;
    page = new Page(demo);
    in_next_task(start_step);
    emscripten_exit_with_live_runtime();
}
