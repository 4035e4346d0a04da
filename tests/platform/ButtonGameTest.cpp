// The real game played through the button layer: what each button does,
// buttons changed together, and a whole game won with buttons alone.
#include <gtest/gtest.h>

#include <unistd.h>

#include "ButtonControls.h"
#include "ButtonPolling.h"
#include "Clock.h"
#include "DemoSession.h"
#include "GameDriver.h"
#include "GameLoop.h"
#include "HandheldButtons.h"
#include "PassHooksPair.h"
#include "SteppedPacing.h"
#include "TestWord.h"

namespace {

Uint32 bit(int number) { return Uint32(1) << number; }

// The game with the button layer polled before each of its passes. The
// bulb hangs still in the air, so a throw request stays to be seen.
class ButtonGameTest : public ::testing::Test {
protected:
    void SetUp() override { driver.hold_bulb_at(0, 0); }

    void hold(Uint32 word, int passes = 1)
    {
        source.word = word;
        for (int pass = 0; pass < passes; ++pass) {
            polling.before_pass(driver.clock.now());
            driver.run_passes();
        }
    }

    GameDriver driver{32};
    GameState& state = driver.game.state;
    TestWord source;
    HandheldButtons buttons{source};
    ButtonPolling polling{buttons, driver.inputs};
};

struct Effect {
    int direction;
    int fire;
    int done;
};

// What holding each of the 32 buttons does to a standing hand: what the
// input table (checked button by button in InputTest) says of it.
Effect effect_of_holding(int button)
{
    switch (button < 32 ? button_control(Uint8(button)) : Control::none) {
    case Control::left: return {-1, 0, 0};
    case Control::right: return {+1, 0, 0};
    case Control::throw_bulb: return {0, 1, 0};
    case Control::quit: return {0, 0, 1};
    case Control::none: break;
    }
    return {0, 0, 0};
}

TEST_F(ButtonGameTest, EveryButtonActsAsTheInputTableSaysAndLettingGoUndoesIt)
{
    for (int button = 0; button < 32; ++button) {
        SCOPED_TRACE(button);
        Effect held = effect_of_holding(button);
        hold(bit(button));
        EXPECT_EQ(state.direction, held.direction);
        EXPECT_EQ(state.fire, held.fire);
        EXPECT_EQ(state.done, held.done);
        hold(0);
        EXPECT_EQ(state.direction, 0);
        EXPECT_EQ(state.fire, 0);
        EXPECT_EQ(state.done, 0);
    }
}

TEST_F(ButtonGameTest, ButtonsChangedTogetherReachTheGameOnePerPassInBitOrder)
{
    hold(bit(2) | bit(6) | bit(13) | bit(25));
    EXPECT_EQ(state.direction, -1);
    EXPECT_EQ(state.fire, 0);
    hold(bit(2) | bit(6) | bit(13) | bit(25));
    EXPECT_EQ(state.direction, +1);
    hold(bit(2) | bit(6) | bit(13) | bit(25));
    EXPECT_EQ(state.fire, 1);

    // Button 25's press comes next and changes nothing.
    hold(0);
    EXPECT_EQ(state.direction, +1);
    EXPECT_EQ(state.fire, 1);
    // Letting go of left while the hand goes right keeps it going.
    hold(0);
    EXPECT_EQ(state.direction, +1);
    hold(0);
    EXPECT_EQ(state.direction, 0);
    EXPECT_EQ(state.fire, 1);
    hold(0);
    EXPECT_EQ(state.fire, 0);
    hold(0);
    EXPECT_EQ(state.direction, 0);
    EXPECT_EQ(state.fire, 0);
    EXPECT_EQ(state.done, 0);
    EXPECT_TRUE(driver.inputs.empty());
}

TEST(ButtonWinTest, TheDemoPlayerWinsWithButtonsAlone)
{
    GameDriver driver(32);
    Game& game = driver.game;
    ButtonControls controls;
    HandheldButtons buttons(controls);
    ButtonPolling polling(buttons, driver.inputs);
    DemoSession session(game, driver.screen, driver.inputs, "", nullptr, &controls);
    PassHooksPair hooks(session, polling);
    SteppedPacing pacing(driver.clock, 200);
    driver.loop(pacing, &hooks).run_until_done();

    EXPECT_TRUE(session.won()) << session.player().throws() << " throws";
    EXPECT_EQ(game.state.bulbs_placed, layout::socket_count);
    EXPECT_EQ(session.player().throws() - session.player().misses(), layout::socket_count);
}

} // namespace
