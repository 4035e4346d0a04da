/*
 * Checks the test's own X connection for XTEST before starting the game on the same server.
 */
#include "GameInXWindow.h"

#include <cstdio>
#include <cstdlib>

#include <X11/extensions/XTest.h>

bool GameInXWindow::start(const char* program)
{
    // SDL reads both variables as it initialises, so they must precede native.start().
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    x = XOpenDisplay(nullptr);
    int unused;
    if (!x || !XTestQueryExtension(x, &unused, &unused, &unused, &unused)) {
        std::fprintf(stderr, "%s: needs an X server with the XTEST extension\n", program);
        return false;
    }
    return native.start();
}

GameInXWindow::~GameInXWindow()
{
    // Null if start() never ran or could not connect.
    if (x)
        XCloseDisplay(x);
}
