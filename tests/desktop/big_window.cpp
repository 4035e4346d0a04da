// The real game in a real X window on a 1920x1080 screen (Xvfb): the
// window is 960x720 and shows the game's 320x240 picture of the same pass
// at 3x, pixel for pixel: scaled by the game on classic SDL 1.2, by SDL2
// on the SDL 1.2 built on it, whose window keeps the picture's own size.
// F11 switches to fullscreen at the screen's own size, the picture centred
// at 4x on black, and Alt+Enter back to the window; the game runs on and
// its keys work in both. After each key the test runs passes one by one
// until the key has acted (at most a bounded number), so no timing is
// assumed anywhere.
//   big_window <game data folder>
// Prints what it checked; exits with 0 when all of it held.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <unistd.h>

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "GameInXWindow.h"
#include "GameLoop.h"
#include "TopWindow.h"
#include "WindowScaling.h"

namespace {

const int most_passes = 20000;
const int passes_looked_at = 3;

class BigWindowCheck {
public:
    BigWindowCheck(Game& game, SDL_Surface* screen, Clock& clock, InputEdge& edge, ScalingPresenter& presenter,
                   Display* x)
        : game(game), screen(screen), clock(clock), edge(edge), presenter(presenter), x(x)
    {
        find_windows();
    }

    // SDL's drawing window and the top-level one, which a new mode may
    // replace.
    void find_windows()
    {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        SDL_GetWMInfo(&info);
        sdl_display = info.info.x11.display;
        window = info.info.x11.window;
        top_window = top_window_of(info);
    }

    bool check(bool holds, const std::string& what)
    {
        std::printf("%s: %s\n", holds ? "ok" : "FAILED", what.c_str());
        all_held = all_held && holds;
        return holds;
    }

    // One pass of play at the clock's time.
    void run_pass()
    {
        GameLoop(game, screen, presenter, edge).run_pass(PlannedPass{clock.now(), true});
    }

    // Runs passes until `done` answers true after one, at most most_passes.
    bool run_until(const std::function<bool()>& done)
    {
        for (int pass = 0; pass < most_passes; ++pass) {
            run_pass();
            if (done())
                return true;
        }
        return false;
    }

    // As a window manager gives a window the keyboard when it is shown.
    void focus_window()
    {
        XSetInputFocus(x, top_window, RevertToPointerRoot, CurrentTime);
        XSync(x, False);
    }

    // As a window manager places a window.
    void place_top_window(int left, int top)
    {
        XMoveWindow(x, top_window, left, top);
        XSync(x, False);
    }

    void key(KeySym symbol, Bool press)
    {
        XTestFakeKeyEvent(x, XKeysymToKeycode(x, symbol), press, CurrentTime);
        XSync(x, False);
    }

    void tap(KeySym symbol)
    {
        key(symbol, True);
        key(symbol, False);
    }

    // Right held moves the hand right, and letting go stops it.
    void keys_work(const std::string& where)
    {
        unsigned hand_before = game.hand_x;
        key(XK_Right, True);
        bool moving = run_until([&] { return game.direction == +1; });
        key(XK_Right, False);
        bool stopped = moving && run_until([&] { return game.direction == 0; });
        check(moving && stopped && game.hand_x > hand_before, "Right moves the hand and stops it " + where);
    }

    // Whether the screen (or the window) shows, from (left, top), the
    // canvas at `scale` on black, after each of a few more passes drawn and
    // shown.
    bool shows_pictures(Window drawable, int width, int height, int scale, int left, int top)
    {
        for (int pass = 0; pass < passes_looked_at; ++pass) {
            if (!shows_picture(drawable, width, height, scale, left, top))
                return false;
        }
        return true;
    }

    bool shows_picture(Window drawable, int width, int height, int scale, int left, int top)
    {
        run_pass();
        // SDL's own connection may still hold the picture's requests: the
        // X server has drawn all of them before the picture is read.
        XSync(sdl_display, False);
        XImage* image = XGetImage(x, drawable, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
        if (!image)
            return false;
        const SDL_Surface* canvas = screen;
        int wrong = 0;
        for (int y = 0; y < height; ++y) {
            for (int across = 0; across < width; ++across) {
                bool inside = across >= left && y >= top && across < left + canvas->w * scale &&
                              y < top + canvas->h * scale;
                Uint32 expected = inside ? canvas_rgb(canvas, (across - left) / scale, (y - top) / scale) : 0;
                wrong += image_rgb(image, across, y) != expected;
            }
        }
        XDestroyImage(image);
        if (wrong > 0)
            std::printf("  %d pixels differ\n", wrong);
        return wrong == 0;
    }

    void window_is(int width, int height)
    {
        XWindowAttributes attributes;
        XGetWindowAttributes(x, window, &attributes);
        check(attributes.width == width && attributes.height == height,
              "the window is " + std::to_string(attributes.width) + "x" + std::to_string(attributes.height));
    }

    Game& game;
    SDL_Surface* screen;
    Clock& clock;
    InputEdge& edge;
    ScalingPresenter& presenter;
    Display* x;
    Display* sdl_display = nullptr;
    Window window = 0, top_window = 0;
    bool all_held = true;

private:
    static Uint32 canvas_rgb(const SDL_Surface* canvas, int across, int y)
    {
        const Uint8* row = static_cast<const Uint8*>(canvas->pixels) + y * canvas->pitch;
        Uint32 pixel = reinterpret_cast<const Uint32*>(row)[across];
        Uint8 red, green, blue;
        SDL_GetRGB(pixel, canvas->format, &red, &green, &blue);
        return Uint32(red) << 16 | Uint32(green) << 8 | blue;
    }

    static Uint32 image_rgb(XImage* image, int across, int y)
    {
        unsigned long pixel = XGetPixel(image, across, y);
        auto channel = [pixel](unsigned long mask) {
            unsigned long value = pixel & mask;
            while (mask && !(mask & 1)) {
                mask >>= 1;
                value >>= 1;
            }
            return Uint32(value);
        };
        return channel(image->red_mask) << 16 | channel(image->green_mask) << 8 | channel(image->blue_mask);
    }
};

// The window at 3x, its picture and its keys.
void check_window(BigWindowCheck& t, const std::string& again)
{
    ScalingPresenter& presenter = t.presenter;
    t.find_windows();
    t.window_is(960, 720);
    // Who scales: the window's own surface says.
    if (WindowScaling::sdl_built_on_sdl2())
        t.check(presenter.display()->w == 320 && presenter.display()->h == 240,
                "SDL2 scales the window's 320x240 surface" + again);
    else
        t.check(presenter.display()->w == 960 && presenter.display()->h == 720,
                "the game scales its picture onto the window's 960x720 surface" + again);
    t.check(t.shows_pictures(t.window, 960, 720, 3, 0, 0),
            "the window shows each pass's picture at 3x, pixel for pixel" + again);
    t.focus_window();
    t.keys_work("in the window" + again);
}

void run_checks(BigWindowCheck& t)
{
    ScalingPresenter& presenter = t.presenter;
    t.check(presenter.scale() == 3 && !presenter.is_fullscreen(), "a 3x window on a 1920x1080 screen");
    check_window(t, "");

    t.tap(XK_F11);
    t.check(t.run_until([&] { return presenter.is_fullscreen(); }), "F11 switches to fullscreen");
    SDL_Surface* display = presenter.display();
    t.check(display->w == 1920 && display->h == 1080 && presenter.scale() == 4,
            "fullscreen at the screen's own 1920x1080, the picture at 4x");
    t.find_windows();
    // SDL2 leaves placing its fullscreen window to the window manager,
    // which Xvfb has none of.
    if (WindowScaling::sdl_built_on_sdl2())
        t.place_top_window(0, 0);
    t.check(t.shows_pictures(DefaultRootWindow(t.x), 1920, 1080, 4, 320, 60),
            "the screen shows each pass's picture centred at 4x on black");
    t.keys_work("in fullscreen");

    t.key(XK_Alt_L, True);
    t.tap(XK_Return);
    t.key(XK_Alt_L, False);
    t.check(t.run_until([&] { return !presenter.is_fullscreen(); }), "Alt+Enter switches back to the window");
    check_window(t, " again");

    t.tap(XK_Escape);
    t.check(t.run_until([&] { return t.game.done == 1; }), "Escape ends the game");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: big_window <game data folder>\n");
        return 2;
    }
    GameInXWindow real;
    if (!real.start("big_window"))
        return 2;
    NativeGame& native = real.native;
    BigWindowCheck check(native.game, native.screen, native.clock, native.edge, native.presenter, real.x);
    run_checks(check);
    return check.all_held ? 0 : 1;
}
