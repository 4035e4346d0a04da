// A quit request made at any moment of start-up ends the game. SIGTERM and
// SIGINT are raised in this process at each step of start-up where SDL 1.2
// loses them from its event queue: as SDL_Init returns (the game's own
// event filter is set next, which empties the queue) and as the joystick's
// events are switched on (which empties it too); and, for comparison, as
// the loop starts. Its own binary: it stands in for two SDL functions.
#include <csignal>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include "GameDriver.h"

namespace {

enum class Moment { never, sdl_started, joystick_events_switched_on, loop_starts };

Moment raise_at = Moment::never;
int signal_to_raise = SIGTERM;

void raise_if(Moment now)
{
    if (raise_at == now)
        raise(signal_to_raise);
}

template <typename Function>
Function sdl_function(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

// The game's calls of these two reach SDL through here.
extern "C" int SDL_Init(Uint32 flags)
{
    static auto sdl_init = sdl_function<int (*)(Uint32)>("SDL_Init");
    int result = sdl_init(flags);
    raise_if(Moment::sdl_started);
    return result;
}

extern "C" int SDL_JoystickEventState(int state)
{
    static auto sdl_joystick_event_state = sdl_function<int (*)(int)>("SDL_JoystickEventState");
    raise_if(Moment::joystick_events_switched_on);
    return sdl_joystick_event_state(state);
}

namespace {

// SDL handles only signals nobody else has taken, and held back ones
// would never come.
class QuitRequestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sigset_t quit_signals;
        sigemptyset(&quit_signals);
        for (int signal_number : {SIGTERM, SIGINT}) {
            signal(signal_number, SIG_DFL);
            sigaddset(&quit_signals, signal_number);
        }
        sigprocmask(SIG_UNBLOCK, &quit_signals, nullptr);
    }
};

TEST_F(QuitRequestTest, ASignalAtAnyMomentOfStartUpEndsTheGame)
{
    struct Case {
        const char* name;
        Moment moment;
    };
    const Case cases[] = {{"as SDL_Init returns", Moment::sdl_started},
                          {"as the joystick's events are switched on", Moment::joystick_events_switched_on},
                          {"as the loop starts", Moment::loop_starts}};
    for (int signal_number : {SIGTERM, SIGINT}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(strsignal(signal_number)) + " " + c.name);
            signal_to_raise = signal_number;
            raise_at = c.moment;
            GameDriver driver(32);
            raise_if(Moment::loop_starts);
            raise_at = Moment::never;
            driver.run_passes();
            EXPECT_EQ(driver.game.state.done, 1);
        }
    }
}

// Without a request the game goes on; a request the queue still holds is
// taken in its turn, after the events before it.
TEST_F(QuitRequestTest, OnlyAQuitRequestEndsTheGame)
{
    GameDriver driver(32);
    driver.run_passes(10);
    EXPECT_EQ(driver.game.state.done, 0);
    driver.press_key(SDLK_RIGHT);
    raise(SIGTERM);
    driver.run_passes();
    EXPECT_EQ(driver.game.state.done, 0);
    EXPECT_EQ(driver.game.state.direction, +1);
    driver.run_passes();
    EXPECT_EQ(driver.game.state.done, 1);
}

} // namespace
