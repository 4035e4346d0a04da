// The test binary's clock: stepped, standing still until a test moves it,
// so that every timer of the game and the toolkit is deterministic.
#ifndef TEST_CLOCK_H
#define TEST_CLOCK_H

#include "Clock.h"

extern Clock test_clock;

#endif
