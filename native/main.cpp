// Vantrelle: decorate the tree, on a desktop or on the handheld. The loop
// is NativeGame::play: turns of GameLoop until the player quits, each
// followed by a wait for the display's next refresh (DisplayWait). In a
// turn the pacing (Pacing) says how many passes are due and which is
// shown; a pass reads every device into the inputs (InputEdge::read), lets
// the game update with the oldest (Game::update), draws and presents the
// picture if it is shown (Game::draw_onto, ScalingPresenter::present) and
// offers the bulb to the sockets (Game::offer_bulb_to_sockets).
#include "NativeGame.h"

int main()
{
    NativeGame native;
    if (!native.start())
        return 1;
    native.play();
    return 0;
}
