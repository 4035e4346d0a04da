// Real time, at most 200 passes a second, every picture presented: one pass
// a turn, and on a fast machine the rest of its 5 ms is waited out. A
// slower machine never waits.
#ifndef REAL_TIME_PACING_H
#define REAL_TIME_PACING_H

#include "Pacing.h"

// How long to wait after a pass that began at pass_start and ended at now.
Uint32 wait_after_pass(Uint32 pass_start, Uint32 now);

class RealTimePacing : public Pacing {
public:
    int passes_due() override;
    bool begin_pass(int, int) override { return true; }
    void end_turn() override;

private:
    Uint32 pass_start = 0;
};

#endif
