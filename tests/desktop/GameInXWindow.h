// The real game in a window of the X server a test runs in
// (scripts/with-xvfb): the native program's game with SDL's X11 video and
// no sound device; and the test's own connection to that X server, with
// the XTEST extension to press keys and move the pointer as a user would.
// Run from the game's data folder.
#ifndef GAME_IN_X_WINDOW_H
#define GAME_IN_X_WINDOW_H

#include <X11/Xlib.h>

#include "NativeGame.h"

class GameInXWindow {
public:
    GameInXWindow() = default;
    ~GameInXWindow();
    GameInXWindow(const GameInXWindow&) = delete;
    GameInXWindow& operator=(const GameInXWindow&) = delete;

    // Connects to the X server and starts the game in its window; false,
    // with a line on standard error naming `program`, when either fails.
    bool start(const char* program);

    Display* x = nullptr;
    NativeGame native;
};

#endif
