// The native program's game: what it opens before its first picture and
// what after.
#include <vector>

#include <gtest/gtest.h>

#include <unistd.h>

#include "NativeGame.h"

namespace {

// Whether SDL's joystick was started at each pass, ending the game at the
// second: the first turn runs one pass, whose picture is the first shown.
class JoystickAtEachPass : public PassWatcher {
public:
    explicit JoystickAtEachPass(Game& game) : game(game) {}

    void after_pass(Uint32) override
    {
        started.push_back(SDL_WasInit(SDL_INIT_JOYSTICK) != 0);
        if (started.size() == 2)
            game.done = true;
    }

    Game& game;
    std::vector<bool> started;
};

// SDL's search for joysticks opens every input device, which on the
// handheld takes longer than anything else SDL starts: the buttons and
// pads are opened only once the first picture is shown, and read from the
// next pass on.
TEST(NativeGameTest, TheJoystickIsOpenedAfterTheFirstPicture)
{
    ASSERT_EQ(chdir(VANTRELLE_DATA_DIR), 0);
    NativeGame native;
    ASSERT_TRUE(native.start());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_JOYSTICK), 0u);
    JoystickAtEachPass watch(native.game);
    native.play(&watch);
    EXPECT_EQ(watch.started, std::vector<bool>({false, true}));
}

} // namespace
