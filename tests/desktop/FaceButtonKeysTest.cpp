// The handheld's face buttons that arrive as keys: each of Left Alt, Left
// Ctrl and Left Shift throws, together as one held button; through the
// real game; and on a desktop (no framebuffer console) they stay keys
// the game does not know.
#include <vector>

#include <gtest/gtest.h>

#include "EventReader.h"
#include "FaceButtonKeys.h"
#include "GameDriver.h"
#include "PlaySession.h"

namespace {

struct Told {
    Control control;
    bool pressed;
};

class ToldControls : public PlayerControls {
public:
    void press(Control control) override { told.push_back({control, true}); }
    void release(Control control) override { told.push_back({control, false}); }
    std::vector<Told> told;
};

SDL_Event key(Uint32 type, SDLKey sym) { return key_event(type, sym); }

TEST(FaceButtonKeysTest, TheThrowIsHeldFromTheFirstFaceKeyDownToTheLastUp)
{
    struct Step {
        const char* name;
        SDL_Event event;
        bool taken;
        std::vector<Told> told;
    };
    const Step steps[] = {
        {"Left Alt down", key(SDL_KEYDOWN, SDLK_LALT), true, {{Control::throw_bulb, true}}},
        {"Left Ctrl down too", key(SDL_KEYDOWN, SDLK_LCTRL), true, {}},
        {"Left Alt up, Ctrl still held", key(SDL_KEYUP, SDLK_LALT), true, {}},
        {"Left Ctrl up", key(SDL_KEYUP, SDLK_LCTRL), true, {{Control::throw_bulb, false}}},
        {"Left Shift down", key(SDL_KEYDOWN, SDLK_LSHIFT), true, {{Control::throw_bulb, true}}},
        {"Left Shift up", key(SDL_KEYUP, SDLK_LSHIFT), true, {{Control::throw_bulb, false}}},
        {"a stray release", key(SDL_KEYUP, SDLK_LALT), true, {}},
        {"Space is the table's", key(SDL_KEYDOWN, SDLK_SPACE), false, {}},
        {"Right Alt is no face button", key(SDL_KEYDOWN, SDLK_RALT), false, {}},
        {"Escape is the table's", key(SDL_KEYDOWN, SDLK_ESCAPE), false, {}},
        {"a joystick button", joystick_button_event(SDL_JOYBUTTONDOWN, 13), false, {}},
    };
    ToldControls controls;
    FaceButtonKeys keys(controls);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        controls.told.clear();
        EXPECT_EQ(keys.take_own_event(step.event), step.taken);
        ASSERT_EQ(controls.told.size(), step.told.size());
        for (size_t i = 0; i < step.told.size(); ++i) {
            EXPECT_EQ(controls.told[i].control, step.told[i].control);
            EXPECT_EQ(controls.told[i].pressed, step.told[i].pressed);
        }
    }
}

TEST(FaceButtonKeysTest, EachFaceKeyThrowsInTheRealGame)
{
    for (SDLKey face : {SDLK_LALT, SDLK_LCTRL, SDLK_LSHIFT}) {
        SCOPED_TRACE(int(face));
        GameDriver driver(32);
        FaceButtonKeys keys(driver.inputs);
        EventReader events(driver.inputs, &keys);
        driver.press_key(face);
        events.read_events();
        driver.run_passes();
        EXPECT_TRUE(driver.thrown_bulb()->active);
        driver.release_key(face);
        events.read_events();
        driver.run_passes();
        EXPECT_EQ(driver.game.state.fire, 0);
    }
}

// SDL's dummy video is no framebuffer console: the session leaves the
// face keys to the input table, which knows none of them.
TEST(FaceButtonKeysTest, ADesktopSessionLeavesThemToTheTable)
{
    GameDriver driver(32);
    VideoModes modes;
    ScalingPresenter presenter(modes);
    PlaySession session(presenter);
    for (SDLKey face : {SDLK_LALT, SDLK_LCTRL, SDLK_LSHIFT})
        EXPECT_FALSE(session.take_own_event(key_event(SDL_KEYDOWN, face))) << int(face);
}

} // namespace
