// A stepped clock, as fast as the machine allows, every picture presented:
// one pass a turn at the clock's time, after which the clock is moved on by
// one pass's share of a second at the chosen rate, in whole milliseconds
// spread so that the average is exact (60 passes a second: 16, 17, 17, ...).
#ifndef STEPPED_PACING_H
#define STEPPED_PACING_H

#include "Clock.h"
#include "EvenSteps.h"
#include "Pacing.h"

class SteppedPacing : public Pacing {
public:
    SteppedPacing(Clock& clock, double passes_per_second) : clock(clock), steps(1000.0 / passes_per_second) {}

    int passes_due() override { return 1; }
    PlannedPass begin_pass(int, int) override { return PlannedPass{clock.now(), true}; }
    void end_turn() override { clock.advance(steps.next()); }

private:
    Clock& clock;
    EvenSteps steps;
};

#endif
