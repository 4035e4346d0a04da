// Gamepads: which joystick is a pad, what a pad's state stands for in each
// platform's numbering, the presses and releases that reach the game, the pad's
// own button events kept from the input table, and the real game played with a pad.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameDriver.h"
#include "Gamepads.h"
#include "InputEdge.h"
#include "InputQueue.h"
#include "StandInJoystick.h"

namespace {

TEST(GamepadsTest, OnlyJoystickZeroWithNineteenButtonsAndNoAxesIsTheHandheld)
{
    struct Case {
        int index, buttons, axes;
        bool handheld;
    };
    const Case cases[] = {
        {0, 19, 0, true},  {1, 19, 0, false}, {0, 18, 0, false}, {0, 20, 0, false},
        {0, 19, 2, false}, {0, 11, 6, false}, {2, 11, 6, false},
    };
    for (const Case& c : cases) {
        StandInJoystick joystick(c.buttons, c.axes, 0);
        EXPECT_EQ(Gamepads::is_handheld_buttons(c.index, joystick), c.handheld)
            << "joystick " << c.index << ", " << c.buttons << " buttons, " << c.axes << " axes";
    }
}

struct Holding {
    std::string name;
    std::function<void(StandInJoystick&)> set;
    std::vector<Control> held;
};

auto button = [](int number) { return [number](StandInJoystick& pad) { pad.buttons[size_t(number)] = true; }; };
auto stick = [](Sint16 x) { return [x](StandInJoystick& pad) { pad.axes[0] = x; }; };

// A common Linux pad's buttons, stick and d-pad as the controls they stand
// for; none of the handheld's button numbers keeps its meaning on a pad.
std::vector<Holding> linux_holdings()
{
    auto hat = [](Uint8 value) { return [value](StandInJoystick& pad) { pad.hats[0] = value; }; };
    return {
        {"nothing", [](StandInJoystick&) {}, {}},
        {"d-pad left", hat(SDL_HAT_LEFT), {Control::left}},
        {"d-pad down-left", hat(SDL_HAT_LEFTDOWN), {Control::left}},
        {"d-pad right", hat(SDL_HAT_RIGHT), {Control::right}},
        {"d-pad up", hat(SDL_HAT_UP), {}},
        {"stick far left", stick(-32768), {Control::left}},
        {"stick left", stick(-8001), {Control::left}},
        {"stick resting left", stick(-8000), {}},
        {"stick resting right", stick(8000), {}},
        {"stick right", stick(8001), {Control::right}},
        {"stick far right", stick(32767), {Control::right}},
        {"right stick", [](StandInJoystick& pad) { pad.axes[3] = 32767; }, {}},
        {"A", button(0), {Control::throw_bulb}},
        {"B", button(1), {Control::throw_bulb}},
        {"X", button(2), {Control::throw_bulb}},
        {"Y", button(3), {Control::throw_bulb}},
        {"left shoulder", button(4), {}},
        {"right shoulder", button(5), {}},
        {"Back", button(6), {}},
        {"Start", button(7), {Control::quit}},
        {"Guide", button(8), {}},
        {"left stick click", button(9), {}},
        {"right stick click", button(10), {}},
        {"stick left and A", [](StandInJoystick& pad) { pad.axes[0] = -20000; pad.buttons[0] = true; },
         {Control::left, Control::throw_bulb}},
    };
}

// The same meaning in a browser's standard layout: the d-pad as buttons
// 12 to 15, Start 9, no hats.
std::vector<Holding> browser_holdings()
{
    return {
        {"nothing", [](StandInJoystick&) {}, {}},
        {"d-pad up", button(12), {}},
        {"d-pad down", button(13), {}},
        {"d-pad left", button(14), {Control::left}},
        {"d-pad right", button(15), {Control::right}},
        {"stick left", stick(-8001), {Control::left}},
        {"stick resting", stick(8000), {}},
        {"stick right", stick(32767), {Control::right}},
        {"A", button(0), {Control::throw_bulb}},
        {"B", button(1), {Control::throw_bulb}},
        {"X", button(2), {Control::throw_bulb}},
        {"Y", button(3), {Control::throw_bulb}},
        {"left shoulder", button(4), {}},
        {"right shoulder", button(5), {}},
        {"left trigger", button(6), {}},
        {"right trigger", button(7), {}},
        {"Back", button(8), {}},
        {"Start", button(9), {Control::quit}},
        {"left stick click", button(10), {}},
        {"right stick click", button(11), {}},
        {"Guide", button(16), {}},
        {"d-pad right and B", [](StandInJoystick& pad) { pad.buttons[15] = true; pad.buttons[1] = true; },
         {Control::right, Control::throw_bulb}},
    };
}

const Control every_control[] = {Control::left, Control::right, Control::throw_bulb, Control::quit};

bool among(Control control, const std::vector<Control>& controls)
{
    for (Control c : controls)
        if (c == control)
            return true;
    return false;
}

struct Platform {
    const char* name;
    const PadNumbering& numbering;
    StandInJoystick (*pad)();
    std::vector<Holding> (*holdings)();
};

const Platform platforms[] = {
    {"Linux", linux_pads, StandInJoystick::pad, linux_holdings},
    {"browser", browser_pads, StandInJoystick::browser_pad, browser_holdings},
};

TEST(GamepadsTest, EachPartOfAPadStandsForItsControlInEachPlatformsNumbering)
{
    InputQueue inputs;
    for (const Platform& platform : platforms) {
        Gamepads pads(inputs, platform.numbering);
        for (const Holding& holding : platform.holdings()) {
            StandInJoystick pad = platform.pad();
            holding.set(pad);
            for (Control control : every_control)
                EXPECT_EQ(pads.holds(pad, control), among(control, holding.held))
                    << platform.name << ": " << holding.name << ", control " << int(control);
        }
    }
}

// A pad with fewer parts than the platform's layout reads as holding
// nothing where it has none, and never reads past its own.
TEST(GamepadsTest, APadWithoutStickHatOrStartHoldsOnlyItsFaceButtons)
{
    InputQueue inputs;
    for (const Platform& platform : platforms) {
        Gamepads pads(inputs, platform.numbering);
        StandInJoystick pad(2, 0, 0);
        pad.buttons = {true, true};
        for (Control control : every_control)
            EXPECT_EQ(pads.holds(pad, control), control == Control::throw_bulb) << platform.name;
    }
}

struct Recorded {
    bool pressed;
    Control control;
    bool operator==(const Recorded& other) const { return pressed == other.pressed && control == other.control; }
};

std::ostream& operator<<(std::ostream& out, const Recorded& r)
{
    return out << (r.pressed ? "press " : "release ") << int(r.control);
}

// The inputs queued, taken off the queue.
struct RecordingControls : InputQueue {
    std::vector<Recorded> take()
    {
        std::vector<Recorded> taken;
        while (!empty()) {
            PlayerInput input = InputQueue::take();
            taken.push_back({input.pressed, input.control});
        }
        return taken;
    }
};

class GamepadsPolling : public ::testing::Test {
protected:
    RecordingControls controls;
    Gamepads pads{controls, linux_pads};
    StandInJoystick first = StandInJoystick::pad();
    StandInJoystick second = StandInJoystick::pad();
};

// Only changes are pressed or let go of, a swing from one side to the
// other lets go before it presses, and two pads holding the same control
// hold it once, until both let go.
TEST_F(GamepadsPolling, PressesAndLetsGoOfWhatChanged)
{
    pads.add(0, first);
    pads.add(1, second);
    pads.poll();
    EXPECT_TRUE(controls.take().empty());

    first.hats[0] = SDL_HAT_LEFT;
    pads.poll();
    EXPECT_EQ(controls.take(), (std::vector<Recorded>{{true, Control::left}}));
    pads.poll();
    EXPECT_TRUE(controls.take().empty());

    first.hats[0] = SDL_HAT_CENTERED;
    first.axes[0] = 30000;
    pads.poll();
    EXPECT_EQ(controls.take(), (std::vector<Recorded>{{false, Control::left}, {true, Control::right}}));

    second.hats[0] = SDL_HAT_RIGHT;
    first.axes[0] = 0;
    pads.poll();
    EXPECT_TRUE(controls.take().empty());
    second.hats[0] = SDL_HAT_CENTERED;
    pads.poll();
    EXPECT_EQ(controls.take(), (std::vector<Recorded>{{false, Control::right}}));

    second.buttons[2] = true;
    second.buttons[7] = true;
    pads.poll();
    EXPECT_EQ(controls.take(), (std::vector<Recorded>{{true, Control::throw_bulb}, {true, Control::quit}}));
}

TEST_F(GamepadsPolling, TheHandheldsButtonsAreNoPad)
{
    StandInJoystick handheld = StandInJoystick::handheld();
    pads.add(0, handheld);
    pads.add(1, second);
    EXPECT_FALSE(pads.is_pad(0));
    EXPECT_TRUE(pads.is_pad(1));
    EXPECT_FALSE(pads.is_pad(2));
    handheld.buttons.assign(handheld.buttons.size(), true);
    pads.poll();
    EXPECT_TRUE(controls.take().empty());
}

// SDL's joystick button events as the input edge reads them: the
// handheld's reach the game, a pad's never do, other events do.
class PadEvents : public ::testing::Test {
protected:
    // What reading `events` queues, through an edge whose joystick 0 is
    // `zero` and whose joystick 1 is a pad.
    std::vector<Recorded> read(const std::vector<SDL_Event>& events, StandInJoystick& zero)
    {
        RecordingControls inputs;
        InputEdge edge(inputs, linux_pads);
        edge.pads.add(0, zero);
        edge.pads.add(1, second);
        for (const SDL_Event& event : events)
            driver.push(event);
        edge.read(driver.clock.now());
        return inputs.take();
    }

    GameDriver driver{32};
    StandInJoystick handheld = StandInJoystick::handheld();
    StandInJoystick second = StandInJoystick::pad();
};

TEST_F(PadEvents, APadsOwnButtonEventsNeverReachTheGame)
{
    for (Uint8 type : {SDL_JOYBUTTONDOWN, SDL_JOYBUTTONUP}) {
        SCOPED_TRACE(int(type));
        std::vector<SDL_Event> handhelds, pads;
        std::vector<Recorded> expected;
        for (Uint8 button = 0; button < 19; ++button) {
            handhelds.push_back(joystick_button_event(type, button, 0));
            pads.push_back(joystick_button_event(type, button, 1));
            expected.push_back({type == SDL_JOYBUTTONDOWN, button_control(button)});
        }
        EXPECT_EQ(read(handhelds, handheld), expected);
        EXPECT_TRUE(read(pads, handheld).empty());
    }
    EXPECT_EQ(read({key_event(SDL_KEYDOWN, SDLK_ESCAPE), key_event(SDL_KEYUP, SDLK_LEFT),
                    GameDriver::typed_event(SDL_QUIT)},
                   handheld),
              (std::vector<Recorded>{{true, Control::quit}, {false, Control::left}, {true, Control::quit}}));
}

// With no handheld, joystick 0 may be a pad: its buttons are then a pad's.
TEST_F(PadEvents, APadAsJoystickZeroIsAPad)
{
    StandInJoystick first = StandInJoystick::pad();
    EXPECT_TRUE(read({joystick_button_event(SDL_JOYBUTTONDOWN, 9, 0)}, first).empty());
}

// The real game, played with a pad.
class GamepadGame : public ::testing::Test {
protected:
    GameDriver driver{32};
    Game& game = driver.game;
    StandInJoystick pad = StandInJoystick::pad();

    // The input edge polls the pad before every pass.
    void SetUp() override { driver.edge.pads.add(1, pad); }

    void run_passes(int count) { driver.run_passes(count); }
};

TEST_F(GamepadGame, MovesThrowsAndQuits)
{
    pad.hats[0] = SDL_HAT_LEFT;
    run_passes(5);
    EXPECT_EQ(game.hand_x, 150u);
    pad.hats[0] = SDL_HAT_CENTERED;
    pad.axes[0] = 32767;
    run_passes(5);   // a pass lets go of left, then right is pressed
    EXPECT_EQ(game.hand_x, 154u);
    pad.axes[0] = 0;
    run_passes(2);
    EXPECT_EQ(game.direction, 0);

    ASSERT_NE(driver.thrown_bulb(), nullptr);
    EXPECT_FALSE(driver.thrown_bulb()->active);
    pad.buttons[0] = true;
    run_passes(1);
    EXPECT_TRUE(driver.thrown_bulb()->active);
    pad.buttons[0] = false;
    run_passes(1);
    EXPECT_EQ(game.fire, 0);

    pad.buttons[7] = true;
    run_passes(1);
    EXPECT_EQ(game.done, 1);
}

} // namespace
