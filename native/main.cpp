// Vantrelle: decorate the tree, on a desktop or on the handheld.
//
// The native loop is NativeGame::play: the game's loop turns until the
// player quits, each turn followed by a wait for the display's next refresh
// (GameLoop::run_until_done, GameLoop::wait_after); the buttons and pads are
// opened once the first turn has shown the first picture. In a turn the pacing
// says how many passes are due by game time and which of them is shown
// (GameLoop::passes_due). A pass (GameLoop::run_pass):
//   1. reads every device into the inputs (InputEdge::read),
//   2. updates the game with the oldest input: snow, input, hand, throw,
//      every object's own timers (Game::update),
//   3. if shown, draws the picture and presents it (Game::draw_onto,
//      ScalingPresenter::present),
//   4. offers the thrown bulb to the sockets (Game::offer_bulb_to_sockets).
#include "NativeGame.h"

int main()
{
    NativeGame native;
    if (!native.start())
        return 1;
    native.play();
    return 0;
}
