// How every program starts the game, in the game's order: SDL, the sound
// output and the game's sounds (the game refuses to start without them),
// the window's caption and the screen, joystick 0 (the handheld's
// buttons), the pointer hidden, then the scene, the font and the state at
// the clock's time. SDL and the presenter belong to the program and must
// outlive the game; so SDL shuts down after everything that uses it.
#ifndef GAME_START_H
#define GAME_START_H

#include "Clock.h"
#include "Game.h"
#include "Presenter.h"
#include "SdlSystem.h"

// Answers the surface the game draws its pictures on, or null after
// printing the one line that says what failed.
SDL_Surface* start_game(SdlSystem& sdl, Presenter& presenter, Game& game, const Clock& clock, int video_depth = 0);

#endif
