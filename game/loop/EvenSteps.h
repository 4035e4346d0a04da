// A length of time that is not a whole number of milliseconds, taken in
// whole steps spread so that their average is exact: 16.67 ms gives
// 16, 17, 17, 16, 17, 17, ...
#ifndef EVEN_STEPS_H
#define EVEN_STEPS_H

#include <SDL.h>

class EvenSteps {
public:
    explicit EvenSteps(double step_ms) : step_ms(step_ms) {}

    Uint32 next()
    {
        total_ms += step_ms;
        Uint32 step = Uint32(total_ms) - taken_ms;
        taken_ms += step;
        return step;
    }

private:
    double step_ms;
    double total_ms = 0;
    Uint32 taken_ms = 0;
};

#endif
