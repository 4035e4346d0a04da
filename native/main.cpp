// Vantrelle: decorate the tree, on a desktop or on the handheld.
#include "NativeGame.h"
#include "PlaySession.h"

int main()
{
    NativeGame native;
    if (!native.start())
        return 1;
    PlaySession(native.presenter).play(native.game, native.screen, native.clock);
    return 0;
}
