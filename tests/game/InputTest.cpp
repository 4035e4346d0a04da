// The input table, one event per pass, and the quit requests, through
// real passes of the game.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameDriver.h"
#include "TestScreen.h"

namespace {

// What an event does to the hand's direction. The two stop values act only when the hand is moving
// that way, which is how the release of a key already overruled leaves the hand moving.
enum class Steer { keep, left, right, stop_if_left, stop_if_right };
enum class Fire { keep, set, clear };

// One event and what a pass must make of it. done is the value expected after the pass, while
// steer and fire are changes to whatever was there before.
struct Row {
    std::string name;
    SDL_Event event;
    int done;
    Steer steer;
    Fire fire;
};

// The direction expected after an event, given the one before: -1 is left, 0 is standing still, +1
// is right. With stop_if_left, -1 becomes 0 but +1 stays +1.
int steered(Steer steer, int direction)
{
    switch (steer) {
    case Steer::left: return -1;
    case Steer::right: return +1;
    case Steer::stop_if_left: return direction == -1 ? 0 : direction;
    case Steer::stop_if_right: return direction == +1 ? 0 : direction;
    case Steer::keep: break;
    }
    return direction;
}

int fired(Fire fire, int before)
{
    return fire == Fire::set ? 1 : fire == Fire::clear ? 0 : before;
}

bool among(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

// Builds the expected behaviour apart from the game's own table, so that a change to either one
// shows up as a failing row.
std::vector<Row> event_table()
{
    std::vector<Row> rows = {
        {"close request", GameDriver::typed_event(SDL_QUIT), 1, Steer::keep, Fire::keep},
        {"Escape down", key_event(SDL_KEYDOWN, SDLK_ESCAPE), 1, Steer::keep, Fire::keep},
        {"q down", key_event(SDL_KEYDOWN, SDLK_q), 1, Steer::keep, Fire::keep},
        {"Space down", key_event(SDL_KEYDOWN, SDLK_SPACE), 0, Steer::keep, Fire::set},
        {"Right down", key_event(SDL_KEYDOWN, SDLK_RIGHT), 0, Steer::right, Fire::keep},
        {"Left down", key_event(SDL_KEYDOWN, SDLK_LEFT), 0, Steer::left, Fire::keep},
        {"Space up", key_event(SDL_KEYUP, SDLK_SPACE), 0, Steer::keep, Fire::clear},
        {"Right up", key_event(SDL_KEYUP, SDLK_RIGHT), 0, Steer::stop_if_right, Fire::keep},
        {"Left up", key_event(SDL_KEYUP, SDLK_LEFT), 0, Steer::stop_if_left, Fire::keep},
        {"Escape up", key_event(SDL_KEYUP, SDLK_ESCAPE), 0, Steer::keep, Fire::keep},
        {"q up", key_event(SDL_KEYUP, SDLK_q), 0, Steer::keep, Fire::keep},
    };
    // Keys without a control, pressed and released: the pass must leave direction and fire alone
    // and still write done as 0.
    for (SDLKey other : {SDLK_a, SDLK_UP, SDLK_DOWN, SDLK_RETURN, SDLK_LCTRL, SDLK_KP9}) {
        for (Uint8 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            std::string name = std::string(SDL_GetKeyName(other)) + (type == SDL_KEYDOWN ? " down" : " up");
            rows.push_back({name, key_event(type, other), 0, Steer::keep, Fire::keep});
        }
    }
    // Both rows start out as doing nothing, and the groups below fill in the exceptions. Buttons
    // 0, 4, 8, 16, 17 and 18 fall in no group and so must have no effect.
    for (int button = 0; button <= 18; ++button) {
        Row down{"button " + std::to_string(button) + " down",
                 joystick_button_event(SDL_JOYBUTTONDOWN, Uint8(button)), 0, Steer::keep, Fire::keep};
        Row up{"button " + std::to_string(button) + " up",
               joystick_button_event(SDL_JOYBUTTONUP, Uint8(button)), 0, Steer::keep, Fire::keep};
        if (among(button, {1, 2, 3, 10})) {
            down.steer = Steer::left;
            up.steer = Steer::stop_if_left;
        } else if (among(button, {5, 6, 7, 11})) {
            down.steer = Steer::right;
            up.steer = Steer::stop_if_right;
        } else if (among(button, {12, 13, 14, 15})) {
            down.fire = Fire::set;
            up.fire = Fire::clear;
        } else if (button == 9) {
            // Only the press quits. The release row keeps done at 0, as with Escape and q.
            down.done = 1;
        }
        rows.push_back(down);
        rows.push_back(up);
    }
    for (int type : {SDL_ACTIVEEVENT, SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP,
                       SDL_JOYAXISMOTION, SDL_JOYBALLMOTION, SDL_JOYHATMOTION,
                       SDL_VIDEORESIZE, SDL_VIDEOEXPOSE, SDL_USEREVENT})
        rows.push_back({"event type " + std::to_string(type), GameDriver::typed_event(Uint8(type)), 0,
                        Steer::keep, Fire::keep});
    return rows;
}

using InputTest = GameTest;

// Every row from every starting state: done is written in every pass, the
// other values change only as the table says. The bulb is kept in flight
// so that a requested throw stays pending and `fire` can be read.
TEST_F(InputTest, EveryEventActsAsTheInputTableSays)
{
    driver.hold_bulb_at(10, 10);
    for (const Row& row : event_table()) {
        for (int direction : {-1, 0, +1}) {
            for (int fire : {0, 1}) {
                SCOPED_TRACE(row.name + ", direction " + std::to_string(direction) +
                             ", fire " + std::to_string(fire));
                // Put back each time, since a pass may move the hand and the check below counts
                // from 155.
                game.hand_x = 155;
                game.direction = direction;
                game.fire = fire;
                // Starts as the opposite of the expected value, so a pass that failed to write
                // done would be caught: a quit row starts at 0 and must end at 1, the others start
                // at 1 and must end at 0.
                game.done = 1 - row.done;
                driver.push(row.event);
                driver.run_passes();
                int expected_direction = steered(row.steer, direction);
                EXPECT_EQ(game.done, row.done);
                EXPECT_EQ(game.direction, expected_direction);
                EXPECT_EQ(game.fire, fired(row.fire, fire));
                // The hand moves in the same pass, by the direction the event has just set. A
                // right press from standing still gives 156; a left release while moving left
                // gives 155.
                EXPECT_EQ(game.hand_x, unsigned(155 + expected_direction));
            }
        }
    }
}

TEST_F(InputTest, APassWithoutAnEventClearsDoneAndKeepsTheRest)
{
    driver.hold_bulb_at(10, 10);
    game.done = true;
    game.fire = true;
    game.direction = -1;
    game.hand_x = 100;
    driver.run_passes();
    EXPECT_EQ(game.done, 0);
    EXPECT_EQ(game.fire, 1);
    EXPECT_EQ(game.direction, -1);
    EXPECT_EQ(game.hand_x, 99u);
}

// Events that arrive together are taken one per pass, in queue order.
TEST_F(InputTest, EachPassTakesOneEvent)
{
    // With the bulb in flight the throw cannot be carried out, so the Space press can be seen as
    // fire 1 after the second pass and the release as fire 0 after the third.
    driver.hold_bulb_at(10, 10);
    driver.press_key(SDLK_RIGHT);
    driver.press_key(SDLK_SPACE);
    driver.release_key(SDLK_SPACE);
    driver.press_key(SDLK_ESCAPE);
    struct After {
        int direction, fire, done;
        unsigned hand_x;
    };
    // The state after each pass. Four events are queued, so the fifth pass finds none: done falls
    // back to 0, while the hand, its key never released, goes on to 160.
    const After passes[] = {{1, 0, 0, 156}, {1, 1, 0, 157}, {1, 0, 0, 158}, {1, 0, 1, 159}, {1, 0, 0, 160}};
    for (const After& after : passes) {
        driver.run_passes();
        EXPECT_EQ(game.direction, after.direction);
        EXPECT_EQ(game.fire, after.fire);
        EXPECT_EQ(game.done, after.done);
        EXPECT_EQ(game.hand_x, after.hand_x);
    }
}

// The most recent direction press wins; letting go of the other one does
// not stop the hand. The same with the handheld's buttons.
TEST_F(InputTest, TheLatestDirectionWins)
{
    struct Controls {
        SDL_Event left_down, right_down, left_up, right_up;
    };
    const Controls sets[] = {
        {key_event(SDL_KEYDOWN, SDLK_LEFT), key_event(SDL_KEYDOWN, SDLK_RIGHT),
         key_event(SDL_KEYUP, SDLK_LEFT), key_event(SDL_KEYUP, SDLK_RIGHT)},
        {joystick_button_event(SDL_JOYBUTTONDOWN, 2), joystick_button_event(SDL_JOYBUTTONDOWN, 11),
         joystick_button_event(SDL_JOYBUTTONUP, 2), joystick_button_event(SDL_JOYBUTTONUP, 11)},
    };
    for (const Controls& controls : sets) {
        // Three passes left take the hand from 155 to 152, and two right bring it to 154. Letting
        // go of left changes nothing, so two more reach 156, where letting go of right stops it.
        // Each set ends with direction 0, so the next one starts from rest.
        game.hand_x = 155;
        driver.push(controls.left_down);
        driver.run_passes(3);
        EXPECT_EQ(game.hand_x, 152u);
        driver.push(controls.right_down);
        driver.run_passes(2);
        EXPECT_EQ(game.hand_x, 154u);
        driver.push(controls.left_up);
        driver.run_passes(2);
        EXPECT_EQ(game.direction, +1);
        EXPECT_EQ(game.hand_x, 156u);
        driver.push(controls.right_up);
        driver.run_passes(2);
        EXPECT_EQ(game.direction, 0);
        EXPECT_EQ(game.hand_x, 156u);
    }
}

// The pass that takes a quit request still draws the whole screen.
using QuittingPassTest = GameAtDepth;

TEST_P(QuittingPassTest, IsStillDrawnAtEveryDepth)
{
    const SDL_Event quits[] = {GameDriver::typed_event(SDL_QUIT), key_event(SDL_KEYDOWN, SDLK_q),
                               joystick_button_event(SDL_JOYBUTTONDOWN, 9)};
    for (const SDL_Event& quit : quits) {
        // Magenta marks what the pass has not drawn over. It is filled in again for each quit
        // event, so an earlier picture cannot pass for a new one.
        TestScreen::fill(driver.screen, 255, 0, 255);
        // Makes sure the marker reads back exactly at this depth. If it came back rounded, the
        // checks for a different colour below would hold even on an untouched screen.
        ASSERT_EQ(TestScreen::rgb_at(driver.screen, 160, 120), 0xFF00FFu);
        driver.push(quit);
        driver.run_passes();
        EXPECT_EQ(game.done, 1);
        // Samples the corners, the middles of the edges and the centre of the 320 x 240 screen, so
        // a picture drawn only in part is likely to show.
        for (int y : {0, 120, 239})
            for (int x : {0, 160, 319})
                EXPECT_NE(TestScreen::rgb_at(driver.screen, x, y), 0xFF00FFu) << x << ", " << y;
    }
}

// Kinds of event the table never acts on stay out of the queue once the
// game has started, so a moving mouse never delays a key; the kinds it
// acts on all come in.
TEST_F(InputTest, OnlyTheKindsOfEventTheTableUsesAreQueued)
{
    // SDL_QUERY only reports whether a kind is let into the queue and changes nothing. The test
    // itself runs no pass, so these settings must already be in place once the fixture is set up.
    const Uint8 left_out[] = {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP,
                              SDL_JOYAXISMOTION, SDL_JOYBALLMOTION, SDL_JOYHATMOTION};
    const Uint8 taken[] = {SDL_KEYDOWN, SDL_KEYUP, SDL_JOYBUTTONDOWN, SDL_JOYBUTTONUP, SDL_QUIT};
    for (Uint8 type : left_out)
        EXPECT_EQ(SDL_EventState(type, SDL_QUERY), SDL_IGNORE) << int(type);
    for (Uint8 type : taken)
        EXPECT_EQ(SDL_EventState(type, SDL_QUERY), SDL_ENABLE) << int(type);
}

// The body of a TEST_P runs only for the parameters given to its suite, so the quitting pass is
// tested through this line.
INSTANTIATE_AT_BOTH_DEPTHS(QuittingPassTest);

} // namespace
