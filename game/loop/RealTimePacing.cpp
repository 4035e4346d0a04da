/*
 * Notes the clock in passes_due so that end_turn can wait out the rest of the 5 ms.
 */
#include "RealTimePacing.h"

Uint32 wait_after_pass(Uint32 pass_start, Uint32 now)
{
    Uint32 took = now - pass_start;
    return took < designed_pass_ms ? designed_pass_ms - took : 0;
}

int RealTimePacing::passes_due()
{
    pass_start = clock.now();
    return 1;
}

void RealTimePacing::end_turn()
{
    clock.wait(wait_after_pass(pass_start, clock.now()));
}
