// The real game played through our own reader of the handheld's button
// device, read by the input edge before each pass: what each button does,
// and buttons changed together.
#include <gtest/gtest.h>

#include "ButtonPipe.h"
#include "GameDriver.h"

namespace {

Uint32 bit(int number) { return Uint32(1) << number; }

// The game with the button device read before each of its passes. The
// bulb hangs still in the air, so a throw request stays to be seen.
class ButtonGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(driver.edge.read_buttons_from(pipe.path.c_str()));
        driver.hold_bulb_at(0, 0);
    }

    // The device gives `word` once; the passes after it read no word, which
    // changes nothing, as if the same word were read again.
    void hold(Uint32 word, int passes = 1)
    {
        pipe.push(word);
        driver.run_passes(passes);
    }

    ButtonPipe pipe;
    GameDriver driver{32};
    Game& game = driver.game;
};

struct Effect {
    int direction;
    int fire;
    int done;
};

const Effect none{0, 0, 0}, left{-1, 0, 0}, right{+1, 0, 0}, throws{0, 1, 0}, quits{0, 0, 1};

// What holding each of the 32 buttons does to a standing hand: buttons 1,
// 2, 3 and 10 move it left, 5, 6, 7 and 11 right, 12 to 15 throw, 9 quits.
const Effect effect_of_holding[32] = {
    none,   left,   left,   left,   none, right, right, right, none, quits, left, right, throws, throws, throws, throws,
    none,   none,   none,   none,   none, none,  none,  none,  none, none,  none, none,  none,   none,   none,   none,
};

TEST_F(ButtonGameTest, EveryButtonActsAsTheInputTableSaysAndLettingGoUndoesIt)
{
    for (int button = 0; button < 32; ++button) {
        SCOPED_TRACE(button);
        const Effect& held = effect_of_holding[button];
        hold(bit(button));
        EXPECT_EQ(game.direction, held.direction);
        EXPECT_EQ(game.fire, held.fire);
        EXPECT_EQ(game.done, held.done);
        hold(0);
        EXPECT_EQ(game.direction, 0);
        EXPECT_EQ(game.fire, 0);
        EXPECT_EQ(game.done, 0);
    }
}

TEST_F(ButtonGameTest, ButtonsChangedTogetherReachTheGameOnePerPassInBitOrder)
{
    hold(bit(2) | bit(6) | bit(13) | bit(25));
    EXPECT_EQ(game.direction, -1);
    EXPECT_EQ(game.fire, 0);
    driver.run_passes();
    EXPECT_EQ(game.direction, +1);
    driver.run_passes();
    EXPECT_EQ(game.fire, 1);

    // Button 25's press comes next and changes nothing.
    hold(0);
    EXPECT_EQ(game.direction, +1);
    EXPECT_EQ(game.fire, 1);
    // Letting go of left while the hand goes right keeps it going.
    driver.run_passes();
    EXPECT_EQ(game.direction, +1);
    driver.run_passes();
    EXPECT_EQ(game.direction, 0);
    EXPECT_EQ(game.fire, 1);
    driver.run_passes();
    EXPECT_EQ(game.fire, 0);
    driver.run_passes();
    EXPECT_EQ(game.direction, 0);
    EXPECT_EQ(game.fire, 0);
    EXPECT_EQ(game.done, 0);
    EXPECT_TRUE(driver.inputs.empty());
}

} // namespace
