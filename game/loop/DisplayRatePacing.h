// Passes at the designed rate, pictures at the display's: the game runs 200
// passes a second of game time (GameTimePacing) and presents a picture at
// most once per display refresh. A turn comes once per refresh, or as soon
// as a slow presenting (vsync, a busy compositor) lets it.
#ifndef DISPLAY_RATE_PACING_H
#define DISPLAY_RATE_PACING_H

#include "EvenSteps.h"
#include "GameTimePacing.h"

class DisplayRatePacing : public GameTimePacing {
public:
    DisplayRatePacing(Clock& clock, double refresh_hz);

    int passes_due() override;
    void end_turn() override;

private:
    EvenSteps refreshes;
    bool started = false;
    Uint32 next_picture_ticks = 0;  // on the clock
};

#endif
