// Real time, at most 200 passes a second, every picture presented: one pass
// a turn at the clock's time, and on a fast machine the rest of its 5 ms is
// waited out. A slower machine never waits.
#ifndef REAL_TIME_PACING_H
#define REAL_TIME_PACING_H

#include "Clock.h"
#include "Pacing.h"

// How long to wait after a pass that began at pass_start and ended at now.
Uint32 wait_after_pass(Uint32 pass_start, Uint32 now);

class RealTimePacing : public Pacing {
public:
    explicit RealTimePacing(Clock& clock) : clock(clock) {}

    int passes_due() override;
    PlannedPass begin_pass(int, int) override { return PlannedPass{pass_start, true}; }
    void end_turn() override;

private:
    Clock& clock;
    Uint32 pass_start = 0;
};

#endif
