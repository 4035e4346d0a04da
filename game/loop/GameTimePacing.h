// Passes by game time, 200 a second, whatever the rate of the turns: each
// turn runs the passes due by game time since the turn before, each at its
// own game time (so every timer acts as at one pass every 5 ms), and
// presents only the last. After a stall at most most_passes_per_picture
// passes run and the game time they could not catch up is dropped: a
// machine too slow for the passes themselves slows the game down instead
// of falling ever further behind. What comes between two turns (waiting
// for the display, or a browser's next animation frame) is the pacing's
// that derives from this one.
#ifndef GAME_TIME_PACING_H
#define GAME_TIME_PACING_H

#include "Clock.h"
#include "Pacing.h"

class GameTimePacing : public Pacing {
public:
    // 100 ms of play between two pictures at the most: passes that are
    // not presented cost little, so only a display (or a machine) slower
    // than ten pictures a second slows the game down.
    static constexpr int most_passes_per_picture = 20;

    // Game time follows `clock`, which must outlive the pacing.
    explicit GameTimePacing(Clock& clock) : clock(clock) {}

    int passes_due() override;
    PlannedPass begin_pass(int index, int count) override;

    // The game time of the next pass.
    Uint32 game_time() const { return next_pass_ticks; }

protected:
    Clock& clock;

private:
    bool started = false;
    Uint32 next_pass_ticks = 0;     // game time
};

#endif
