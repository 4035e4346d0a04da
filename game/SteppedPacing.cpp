/*
 * Moves the clock on by the next step as each turn ends, without waiting.
 */
#include "SteppedPacing.h"

#include "Clock.h"

void SteppedPacing::end_turn()
{
    Clock::advance(steps.next());
}
