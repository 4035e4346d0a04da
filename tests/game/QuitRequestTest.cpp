// A quit request made at any moment of start-up ends the game. SIGTERM and
// SIGINT are raised in this process, and the window is asked to close, at
// each step of start-up where SDL 1.2 loses them from its event queue: as
// SDL_Init returns (the game's own event filter is set next, which empties
// the queue) and as the joystick's events are switched on (which empties
// it too); and, for comparison, as the loop starts. Its own binary: it
// stands in for two SDL functions. The window's close needs a real X
// server (SDL_VIDEODRIVER=x11).
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#ifdef VANTRELLE_X11_WINDOW
#include <SDL_syswm.h>
#endif

#include "GameDriver.h"
#include "SdlStandIn.h"

namespace {

enum class Moment { never, sdl_started, joystick_events_switched_on, loop_starts };

struct MomentOfStartUp {
    const char* name;
    Moment moment;
};
const MomentOfStartUp moments[] = {{"as SDL_Init returns", Moment::sdl_started},
                                   {"as the joystick's events are switched on", Moment::joystick_events_switched_on},
                                   {"as the loop starts", Moment::loop_starts}};

int signal_to_raise = SIGTERM;

void raise_signal()
{
    raise(signal_to_raise);
}

#ifdef VANTRELLE_X11_WINDOW
// Asks the game's window to close, as a window manager does when the
// player clicks its close button, and waits until the X server has sent
// the request on to the game.
void close_window()
{
    SDL_SysWMinfo window;
    SDL_VERSION(&window.version);
    if (SDL_GetWMInfo(&window) != 1 || window.subsystem != SDL_SYSWM_X11)
        throw std::runtime_error("no X11 window to close");
    Display* display = window.info.x11.display;
    if (window.info.x11.lock_func)
        window.info.x11.lock_func();
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window.info.x11.window;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window.info.x11.window, False, NoEventMask, &close);
    XSync(display, False);
    if (window.info.x11.unlock_func)
        window.info.x11.unlock_func();
}
#endif

Moment request_at = Moment::never;
void (*make_request)() = raise_signal;

void request_if(Moment now)
{
    if (request_at == now)
        make_request();
}

} // namespace

// The game's calls of these two reach SDL through here.
SDL_STAND_IN_FOR(SDL_Init);
SDL_STAND_IN_FOR(SDL_JoystickEventState);

extern "C" int SDL_STAND_IN(SDL_Init)(Uint32 flags)
{
    int result = SDL_BEHIND(SDL_Init)(flags);
    request_if(Moment::sdl_started);
    return result;
}

extern "C" int SDL_STAND_IN(SDL_JoystickEventState)(int state)
{
    request_if(Moment::joystick_events_switched_on);
    return SDL_BEHIND(SDL_JoystickEventState)(state);
}

namespace {

// SDL takes no signal that is ignored, and held back ones would never
// come. (A handler is left alone: the SDL 1.2 built on SDL2 keeps SDL2's
// from one game to the next.)
class QuitRequestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sigset_t quit_signals;
        sigemptyset(&quit_signals);
        for (int signal_number : {SIGTERM, SIGINT}) {
            struct sigaction action;
            if (sigaction(signal_number, nullptr, &action) == 0 && action.sa_handler == SIG_IGN)
                signal(signal_number, SIG_DFL);
            sigaddset(&quit_signals, signal_number);
        }
        sigprocmask(SIG_UNBLOCK, &quit_signals, nullptr);
    }

    // Starts the game, making the request at that moment of start-up, and
    // answers whether the game ends within ten passes (events queued before
    // the request, such as the new window's, are taken first).
    static bool quits(void (*request)(), Moment moment)
    {
        make_request = request;
        request_at = moment;
        GameDriver driver(32);
        request_if(Moment::loop_starts);
        request_at = Moment::never;
        for (int passes = 0; passes < 10 && !driver.game.done; ++passes)
            driver.run_passes();
        return driver.game.done == 1;
    }
};

TEST_F(QuitRequestTest, ASignalAtAnyMomentOfStartUpEndsTheGame)
{
    for (int signal_number : {SIGTERM, SIGINT}) {
        for (const MomentOfStartUp& at : moments) {
            SCOPED_TRACE(std::string(strsignal(signal_number)) + " " + at.name);
            signal_to_raise = signal_number;
            EXPECT_TRUE(quits(raise_signal, at.moment));
        }
    }
}

#ifdef VANTRELLE_X11_WINDOW
TEST_F(QuitRequestTest, AWindowCloseAtTheWorstMomentEndsTheGame)
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::strcmp(driver, "x11") != 0)
        GTEST_SKIP() << "needs a real X server: SDL_VIDEODRIVER=x11";
    for (const MomentOfStartUp& at : moments) {
        if (at.moment == Moment::sdl_started)
            continue; // there is no window yet
        SCOPED_TRACE(at.name);
        EXPECT_TRUE(quits(close_window, at.moment));
    }
}
#endif

// Without a request the game goes on; a request the queue still holds is
// taken in its turn, after the events before it.
TEST_F(QuitRequestTest, OnlyAQuitRequestEndsTheGame)
{
    GameDriver driver(32);
    driver.run_passes(10);
    EXPECT_EQ(driver.game.done, 0);
    driver.press_key(SDLK_RIGHT);
    raise(SIGTERM);
    driver.run_passes();
    EXPECT_EQ(driver.game.done, 0);
    EXPECT_EQ(driver.game.direction, +1);
    driver.run_passes();
    EXPECT_EQ(driver.game.done, 1);
}

} // namespace
