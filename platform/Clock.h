// The program's millisecond clock: it is SDL_GetTicks for everything linked
// with it, the toolkit's timers included. It follows real time, or, once set,
// a stepped clock that stands still until it is moved (tests, the headless
// demo), so that a whole game can play in moments at any pass rate.
// A pacing that runs passes by game time shows each pass its own time.
#ifndef CLOCK_H
#define CLOCK_H

#include <SDL.h>

class Clock {
public:
    // What SDL_GetTicks answers: the game time being shown, else the wall clock.
    static Uint32 ticks();
    // The time outside the game: real milliseconds since the program
    // started, or the stepped clock.
    static Uint32 wall();
    // Waits that long: sleeps on real time, moves a stepped clock on at once.
    static void wait(Uint32 milliseconds);

    // From now on the clock is stepped, standing at `ticks`.
    static void set(Uint32 ticks);
    // Moves a stepped clock on.
    static void advance(Uint32 milliseconds);

    // SDL_GetTicks answers `ticks` until the next call, or until follow_wall().
    static void show_game_time(Uint32 ticks);
    static void follow_wall();
};

#endif
