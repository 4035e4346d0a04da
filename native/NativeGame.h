// The game as the native program starts it, on a desktop or on the
// handheld, ready for the loop: SDL, the desktop's presenter (which shows the picture as it
// is on the handheld's 320x240 screen), the real clock, the game and the
// input edge with every device a player plays with there, each declared
// before what uses it, so that SDL shuts down last.
#ifndef NATIVE_GAME_H
#define NATIVE_GAME_H

#include "Clock.h"
#include "Game.h"
#include "GameLoop.h"
#include "InputEdge.h"
#include "InputQueue.h"
#include "ScalingPresenter.h"
#include "SdlSystem.h"
#include "VideoModes.h"

class NativeGame {
public:
    // Starts SDL, the sound, the window, the game and the keys it reads
    // (the window's, the handheld's face keys on its console); false after
    // printing the one line that says what failed.
    bool start();

    // The native loop: turns at the game's own pace, each followed by a wait
    // for the display's next refresh, until the player quits; the joysticks
    // and the button device are opened after the first turn, which shows
    // the first picture. `watcher`, if given, looks after every pass (tests).
    void play(PassWatcher* watcher = nullptr);

    SdlSystem sdl;
    VideoModes modes;
    ScalingPresenter presenter{modes};
    Clock clock;
    Game game;
    SDL_Surface* screen = nullptr;
    InputQueue inputs;
    InputEdge edge{inputs, linux_pads};

private:
    void open_buttons();
};

#endif
