// A stepped clock, as fast as the machine allows, every picture presented:
// one pass a turn, after which the clock is moved on by one pass's share of
// a second at the chosen rate, in whole milliseconds spread so that the
// average is exact (60 passes a second: 16, 17, 17, ...).
#ifndef STEPPED_PACING_H
#define STEPPED_PACING_H

#include "EvenSteps.h"
#include "Pacing.h"

class SteppedPacing : public Pacing {
public:
    explicit SteppedPacing(double passes_per_second) : steps(1000.0 / passes_per_second) {}

    int passes_due() override { return 1; }
    bool begin_pass(int, int) override { return true; }
    void end_turn() override;

private:
    EvenSteps steps;
};

#endif
