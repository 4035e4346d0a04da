// The real game in a real X window while the pointer sweeps over it at
// 1000 motions a second: five motions a pass at 200 passes a second, for
// 600 passes (3 s). Right is held for 40 passes (0.2 s) and Escape pressed
// during the flood. Each key is followed in passes, which makes the test
// independent of how fast the machine is: from the pass in which SDL takes
// it in from the X server (its event filter sees it then) to the pass it
// takes effect in; each must take effect within 2 passes of arriving.
//   pointer_flood <game data folder> [--keep-pointer-events]
// --keep-pointer-events lets the pointer's events into the queue again, as
// the game did before it left them out, to measure what that costs.
// Prints one line per key and exits with 0 if every key took effect in time.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "DisplayRefresh.h"
#include "GameInXWindow.h"
#include "GameLoop.h"
#include "TopWindow.h"

namespace {

const int motions_per_pass = 5;
const int flood_passes = 600;
const int right_pressed_at = 100;
const int right_released_at = 140;
const int escape_pressed_at = 400;
// A key that has not acted by then is lost; Escape is sent again so that
// the game ends anyway.
const int lost_after = 800;
const int most_passes_to_act = 2;

struct Key {
    const char* name;
    SDLKey sym;
    Uint8 type;
    int sent = -1, arrived = -1, acted = -1;
};

enum { right_down, right_up, escape_down, key_count };

class PointerFlood : public PassWatcher {
public:
    PointerFlood(Game& game, Display* x, Window window) : game(game), x(x)
    {
        Window child;
        XTranslateCoordinates(x, window, DefaultRootWindow(x), 0, 0, &left, &top, &child);
        XTestFakeMotionEvent(x, -1, left + 10, top + 10, CurrentTime);
        XSync(x, False);
        XSetInputFocus(x, window, RevertToPointerRoot, CurrentTime);
        XSync(x, False);
        flood = this;
        previous_filter = SDL_GetEventFilter();
        SDL_SetEventFilter(watch_arrivals);
    }
    ~PointerFlood() override { SDL_SetEventFilter(previous_filter); }

    // What the next pass is to find: the user's keys and pointer, sent.
    void before_next_pass()
    {
        ++pass;
        if (pass <= flood_passes)
            sweep_pointer();
        if (pass == right_pressed_at)
            send(right_down, True);
        if (pass == right_released_at)
            send(right_up, False);
        if (pass == escape_pressed_at || (pass >= lost_after && pass % 100 == 0))
            send(escape_down, True);
        XSync(x, False);
    }

    void after_pass(Uint32) override
    {
        note_act(right_down, direction_before != +1 && game.direction == +1);
        note_act(right_up, direction_before == +1 && game.direction == 0);
        note_act(escape_down, game.done == 1);
        direction_before = game.direction;
        before_next_pass();
    }

    // One line per key; answers whether every key acted in time.
    bool report() const
    {
        bool in_time = true;
        for (const Key& key : keys) {
            if (key.acted < 0) {
                std::printf("%s: sent in pass %d, arrived in pass %d, lost\n", key.name, key.sent, key.arrived);
                in_time = false;
                continue;
            }
            std::printf("%s: sent in pass %d, arrived in pass %d, acted in pass %d: %d passes after arriving\n",
                        key.name, key.sent, key.arrived, key.acted, key.acted - key.arrived);
            in_time = in_time && key.acted - key.arrived <= most_passes_to_act;
        }
        std::printf("pointer events offered to the queue: %d (the flood sent %d motions)\n", motions_seen,
                    flood_passes * motions_per_pass);
        return in_time;
    }

private:
    void sweep_pointer()
    {
        for (int i = 0; i < motions_per_pass; ++i) {
            ++motions_sent;
            XTestFakeMotionEvent(x, -1, left + 10 + motions_sent % 200, top + 10 + motions_sent % 100, CurrentTime);
        }
    }

    void send(int which, Bool press)
    {
        Key& key = keys[which];
        if (key.sent < 0)
            key.sent = pass;
        KeyCode code = XKeysymToKeycode(x, key.sym == SDLK_RIGHT ? XK_Right : XK_Escape);
        XTestFakeKeyEvent(x, code, press, CurrentTime);
        if (key.sym == SDLK_ESCAPE)
            XTestFakeKeyEvent(x, code, False, CurrentTime);
    }

    void note_act(int which, bool acted_now)
    {
        Key& key = keys[which];
        if (acted_now && key.acted < 0 && key.arrived >= 0 && pass < lost_after)
            key.acted = pass;
    }

    void note_arrival(const SDL_Event& event)
    {
        if (event.type == SDL_MOUSEMOTION)
            ++motions_seen;
        for (Key& key : keys)
            if (event.type == key.type && event.key.keysym.sym == key.sym && key.arrived < 0)
                key.arrived = pass;
    }

    static int watch_arrivals(const SDL_Event* event)
    {
        flood->note_arrival(*event);
        return flood->previous_filter ? flood->previous_filter(event) : 1;
    }

    static PointerFlood* flood;

    Game& game;
    Display* x;
    int left = 0, top = 0;
    SDL_EventFilter previous_filter = nullptr;
    int pass = 0;
    int motions_sent = 0;
    int motions_seen = 0;
    int direction_before = 0;
    Key keys[key_count] = {{"Right pressed", SDLK_RIGHT, SDL_KEYDOWN},
                           {"Right released", SDLK_RIGHT, SDL_KEYUP},
                           {"Escape pressed", SDLK_ESCAPE, SDL_KEYDOWN}};
};

PointerFlood* PointerFlood::flood = nullptr;

Window game_window()
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) != 1)
        return None;
    return top_window_of(info);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: pointer_flood <game data folder> [--keep-pointer-events]\n");
        return 2;
    }
    bool keep_pointer_events = argc > 2 && std::strcmp(argv[2], "--keep-pointer-events") == 0;
    GameInXWindow real;
    if (!real.start("pointer_flood"))
        return 2;
    if (keep_pointer_events)
        SDL_EventState(SDL_MOUSEMOTION, SDL_ENABLE);
    PointerFlood flood(real.native.game, real.x, game_window());
    flood.before_next_pass();
    NativeGame& native = real.native;
    GameLoop(native.game, native.screen, native.presenter, native.edge, &flood)
        .run_until_done(native.clock, DisplayRefresh::rate_hz());
    return flood.report() ? 0 : 1;
}
