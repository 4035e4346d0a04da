// A stepped clock, as fast as the machine allows, every picture presented:
// one pass a turn, after which the clock is moved on by one pass's share of
// a second at the chosen rate, in whole milliseconds spread so that the
// average is exact (60 passes a second: 17, 17, 16, ...).
#ifndef STEPPED_PACING_H
#define STEPPED_PACING_H

#include "Pacing.h"

class SteppedPacing : public Pacing {
public:
    explicit SteppedPacing(double passes_per_second);

    int passes_due() override { return 1; }
    bool begin_pass(int, int) override { return true; }
    void end_turn() override;

private:
    double ms_per_pass;
    double clock_ms = 0;
    Uint32 moved_ms = 0;
};

#endif
