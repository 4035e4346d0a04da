// Passes at the designed rate, pictures at the display's: the game runs 200
// passes a second of game time and presents a picture at most once per
// display refresh. A turn comes once per refresh, or as soon as a slow
// presenting (vsync, a busy compositor) lets it; it runs the passes due by
// game time since the turn before, each seeing its own game time on the
// clock (so every timer acts as at one pass every 5 ms), and presents only
// the last. After a stall at most most_passes_per_picture passes run and the
// game time they could not catch up is dropped: a machine too slow for the
// passes themselves slows the game down instead of falling ever further behind.
#ifndef DISPLAY_RATE_PACING_H
#define DISPLAY_RATE_PACING_H

#include "EvenSteps.h"
#include "Pacing.h"

class DisplayRatePacing : public Pacing {
public:
    // 100 ms of play between two pictures at the most: passes that are
    // not presented cost little, so only a display (or a machine) slower
    // than ten pictures a second slows the game down.
    static constexpr int most_passes_per_picture = 20;

    explicit DisplayRatePacing(double refresh_hz);
    ~DisplayRatePacing() override;
    DisplayRatePacing(const DisplayRatePacing&) = delete;
    DisplayRatePacing& operator=(const DisplayRatePacing&) = delete;

    int passes_due() override;
    bool begin_pass(int index, int count) override;
    void end_turn() override;

    // The game time of the next pass.
    Uint32 game_time() const { return next_pass_ticks; }

private:
    EvenSteps refreshes;
    bool started = false;
    Uint32 next_pass_ticks = 0;     // game time
    Uint32 next_picture_ticks = 0;  // wall clock
};

#endif
