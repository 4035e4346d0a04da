// The program's millisecond clock: SDL's tick count, or a stepped clock
// that stands still until it is moved (tests, the headless demo), so that a
// whole game can play in moments at any pass rate. The loop owns one and
// hands each pass its time; nothing else in the process is touched by it.
#ifndef CLOCK_H
#define CLOCK_H

#include <SDL.h>

class Clock {
public:
    // Real time: SDL_GetTicks(), from once SDL has started.
    Clock() = default;
    // A stepped clock standing at `ticks`: the only way to make one.
    static Clock stepped(Uint32 ticks);

    Uint32 now() const { return is_stepped ? stepped_ticks : SDL_GetTicks(); }
    // Waits that long: sleeps on real time, moves a stepped clock on at once.
    void wait(Uint32 milliseconds);

    // Moves a stepped clock to `ticks`, or on by `milliseconds`; real time
    // takes no notice.
    void move_to(Uint32 ticks) { stepped_ticks = ticks; }
    void advance(Uint32 milliseconds) { stepped_ticks += milliseconds; }

private:
    bool is_stepped = false;
    Uint32 stepped_ticks = 0;
};

#endif
