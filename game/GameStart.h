// How every program starts the game, in the game's order: SDL, the sound
// output and the game's sounds (the game refuses to start without them),
// the window's caption and the screen, joystick 0 (the handheld's
// buttons; left to the program where SDL's joystick is deferred, see
// SdlSystem), the pointer hidden, then the scene, the font and the state
// at the clock's time. SDL and the presenter belong to the program and must
// outlive the game; so SDL shuts down after everything that uses it.
//
// Starting is a list of steps: native programs take them in one go
// (start_game), a browser's page one per task, so that the page answers
// its player between them.
#ifndef GAME_START_H
#define GAME_START_H

#include "Clock.h"
#include "Game.h"
#include "Presenter.h"
#include "SdlSystem.h"

class GameStart {
public:
    enum class Progress { going, started, failed };

    GameStart(SdlSystem& sdl, Presenter& presenter, Game& game, const Clock& clock, int video_depth = 0);

    // Takes the next step. After `failed` the one line that says what
    // failed has been printed; after `started` the game draws on screen().
    Progress step();

    SDL_Surface* screen() const { return game_screen; }

private:
    // The steps before the game's own building; false after the failure line.
    bool open_step(int step);
    // One of the game's steps of building; false after the failure line.
    bool build_step(int step);

    SdlSystem& sdl;
    Presenter& presenter;
    Game& game;
    const Clock& clock;
    int video_depth;
    int next = 0;
    SDL_Surface* game_screen = nullptr;
};

// All the steps at once: the surface the game draws its pictures on, or
// null after printing the one line that says what failed.
SDL_Surface* start_game(SdlSystem& sdl, Presenter& presenter, Game& game, const Clock& clock, int video_depth = 0);

#endif
