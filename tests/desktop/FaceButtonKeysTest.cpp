// The handheld's face buttons that arrive as keys, as the input edge reads
// them: each of Left Alt, Left Ctrl and Left Shift throws, together as one
// held button, every other event left to the input table; through the real
// game; and where the input edge does not take them (a desktop, no
// framebuffer console) they stay keys the game does not know.
#include <vector>

#include <gtest/gtest.h>

#include "DisplayRefresh.h"
#include "GameDriver.h"

namespace {

struct Told {
    Control control;
    bool pressed;
};

// The inputs queued, taken off the queue.
std::vector<Told> take_told(InputQueue& inputs)
{
    std::vector<Told> told;
    while (!inputs.empty()) {
        PlayerInput input = inputs.take();
        told.push_back({input.control, input.pressed});
    }
    return told;
}

SDL_Event key(Uint32 type, SDLKey sym) { return key_event(type, sym); }

TEST(FaceButtonKeysTest, TheThrowIsHeldFromTheFirstFaceKeyDownToTheLastUp)
{
    struct Step {
        const char* name;
        SDL_Event event;
        std::vector<Told> told;   // what reaches the queue
    };
    const Step steps[] = {
        {"Left Alt down", key(SDL_KEYDOWN, SDLK_LALT), {{Control::throw_bulb, true}}},
        {"Left Ctrl down too", key(SDL_KEYDOWN, SDLK_LCTRL), {}},
        {"Left Alt up, Ctrl still held", key(SDL_KEYUP, SDLK_LALT), {}},
        {"Left Ctrl up", key(SDL_KEYUP, SDLK_LCTRL), {{Control::throw_bulb, false}}},
        {"Left Shift down", key(SDL_KEYDOWN, SDLK_LSHIFT), {{Control::throw_bulb, true}}},
        {"Left Shift up", key(SDL_KEYUP, SDLK_LSHIFT), {{Control::throw_bulb, false}}},
        {"a stray release", key(SDL_KEYUP, SDLK_LALT), {}},
        {"Space is the table's", key(SDL_KEYDOWN, SDLK_SPACE), {{Control::throw_bulb, true}}},
        {"Right Alt is no face button", key(SDL_KEYDOWN, SDLK_RALT), {{Control::none, true}}},
        {"Escape is the table's", key(SDL_KEYDOWN, SDLK_ESCAPE), {{Control::quit, true}}},
        {"a joystick button", joystick_button_event(SDL_JOYBUTTONDOWN, 13), {{Control::throw_bulb, true}}},
    };
    GameDriver driver(32);
    driver.edge.take_face_keys();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        driver.push(step.event);
        driver.edge.read(driver.clock.now());
        std::vector<Told> told = take_told(driver.inputs);
        ASSERT_EQ(told.size(), step.told.size());
        for (size_t i = 0; i < step.told.size(); ++i) {
            EXPECT_EQ(told[i].control, step.told[i].control);
            EXPECT_EQ(told[i].pressed, step.told[i].pressed);
        }
    }
}

TEST(FaceButtonKeysTest, EachFaceKeyThrowsInTheRealGame)
{
    for (SDLKey face : {SDLK_LALT, SDLK_LCTRL, SDLK_LSHIFT}) {
        SCOPED_TRACE(int(face));
        GameDriver driver(32);
        driver.edge.take_face_keys();
        driver.press_key(face);
        driver.run_passes();
        EXPECT_TRUE(driver.thrown_bulb()->active);
        driver.release_key(face);
        driver.run_passes();
        EXPECT_EQ(driver.game.fire, 0);
    }
}

// SDL's dummy video is no framebuffer console, where the native program
// leaves the face keys to the input table, which knows none of them: each
// takes its pass and throws nothing.
TEST(FaceButtonKeysTest, OffTheConsoleTheyAreLeftToTheTable)
{
    GameDriver driver(32);
    EXPECT_FALSE(DisplayRefresh::on_framebuffer_console());
    for (SDLKey face : {SDLK_LALT, SDLK_LCTRL, SDLK_LSHIFT}) {
        SCOPED_TRACE(int(face));
        driver.press_key(face);
        driver.run_passes();
        EXPECT_FALSE(driver.thrown_bulb()->active);
        EXPECT_EQ(driver.game.fire, 0);
        EXPECT_TRUE(driver.inputs.empty());
    }
}

} // namespace
