// The input edge: the queue of the player's inputs (oldest first, fixed in
// size) and the reading of SDL's events into it, with the window keys kept
// back where they are taken and a quit request that SDL's queue lost
// answered once.
#include <csignal>
#include <vector>

#include <gtest/gtest.h>

#include "GameDriver.h"
#include "InputEdge.h"
#include "InputQueue.h"

namespace {

bool same(PlayerInput a, PlayerInput b) { return a.control == b.control && a.pressed == b.pressed; }

std::vector<PlayerInput> take_all(InputQueue& inputs)
{
    std::vector<PlayerInput> taken;
    while (!inputs.empty())
        taken.push_back(inputs.take());
    return taken;
}

void expect_inputs(InputQueue& inputs, const std::vector<PlayerInput>& expected)
{
    std::vector<PlayerInput> taken = take_all(inputs);
    ASSERT_EQ(taken.size(), expected.size());
    for (size_t i = 0; i < taken.size(); ++i)
        EXPECT_TRUE(same(taken[i], expected[i])) << "input " << i << ": control " << int(taken[i].control)
                                                 << (taken[i].pressed ? " pressed" : " let go");
}

TEST(InputQueueTest, TakesTheOldestFirstAndNothingWhenEmpty)
{
    InputQueue inputs;
    EXPECT_TRUE(same(inputs.take(), no_input));
    inputs.press(Control::left);
    inputs.release(Control::left);
    inputs.add(PlayerInput{Control::none, true});
    inputs.press(Control::quit);
    expect_inputs(inputs, {{Control::left, true}, {Control::left, false}, {Control::none, true}, {Control::quit, true}});
    EXPECT_TRUE(same(inputs.take(), no_input));
}

// Like SDL's own queue: what finds it full is dropped, and the queue goes
// on in order once it has room, round its end.
TEST(InputQueueTest, AFullQueueDropsWhatComesAndGoesOnInOrder)
{
    InputQueue inputs;
    for (int i = 0; i < InputQueue::capacity; ++i)
        ASSERT_TRUE(inputs.add(PlayerInput{i % 2 ? Control::left : Control::right, true})) << i;
    EXPECT_FALSE(inputs.add(PlayerInput{Control::quit, true}));
    for (int i = 0; i < InputQueue::capacity - 1; ++i)
        inputs.take();
    EXPECT_TRUE(inputs.add(PlayerInput{Control::throw_bulb, true}));
    expect_inputs(inputs, {{Control::left, true}, {Control::throw_bulb, true}});
}

// Counts the switches between window and fullscreen asked of it.
class SwitchCounter : public ScreenPresenter {
public:
    void request_switch() override { ++switches; }
    int switches = 0;
};

// Every event SDL has queued is read at once, in order; the table's kinds
// become inputs (an unlisted key too: it takes its pass), other kinds none;
// a window key's press asks for the switch, and neither it nor its release
// reaches the game.
TEST(InputEdgeTest, ReadsEverythingQueuedByTheTableButTheWindowKeys)
{
    GameDriver driver(32);
    InputQueue inputs;
    InputEdge edge(inputs, linux_pads);
    SwitchCounter window;
    edge.take_window_keys(window);
    driver.press_key(SDLK_RIGHT);
    driver.press_key(SDLK_F11);
    driver.push(joystick_button_event(SDL_JOYBUTTONDOWN, 13));
    driver.push(GameDriver::typed_event(SDL_ACTIVEEVENT));
    driver.release_key(SDLK_a);
    driver.push(GameDriver::typed_event(SDL_QUIT));
    driver.release_key(SDLK_F11);
    edge.read(driver.clock.now());
    EXPECT_EQ(window.switches, 1);
    expect_inputs(inputs, {{Control::right, true}, {Control::throw_bulb, true}, {Control::none, false},
                           {Control::quit, true}});
    SDL_Event left;
    EXPECT_EQ(SDL_PollEvent(&left), 0);
}

// Where the window keys are not taken (the page, the demo), they are keys
// the table does not know.
TEST(InputEdgeTest, WindowKeysNotTakenAreTheTables)
{
    GameDriver driver(32);
    InputQueue inputs;
    InputEdge edge(inputs, linux_pads);
    driver.press_key(SDLK_F11);
    driver.release_key(SDLK_F11);
    edge.read(driver.clock.now());
    expect_inputs(inputs, {{Control::none, true}, {Control::none, false}});
}

TEST(InputEdgeTest, AQuitRequestTheQueueLostIsReadOnceAfterWhatIsQueued)
{
    GameDriver driver(32);
    InputQueue inputs;
    InputEdge edge(inputs, linux_pads);
    raise(SIGTERM);
    SDL_Event lost;
    while (SDL_PollEvent(&lost)) {
    }
    driver.press_key(SDLK_LEFT);
    edge.read(driver.clock.now());
    expect_inputs(inputs, {{Control::left, true}, {Control::quit, true}});
    edge.read(driver.clock.now());
    EXPECT_TRUE(inputs.empty());
}

// A quit request that SDL's queue kept is read as itself, once.
TEST(InputEdgeTest, AQuitRequestTheQueueKeptIsReadOnce)
{
    GameDriver driver(32);
    InputQueue inputs;
    InputEdge edge(inputs, linux_pads);
    raise(SIGTERM);
    edge.read(driver.clock.now());
    expect_inputs(inputs, {{Control::quit, true}});
    edge.read(driver.clock.now());
    EXPECT_TRUE(inputs.empty());
}

} // namespace
