/*
 * Defines SDL_GetTicks itself, answering with steady time since start-up or with a counter that
 * only advance() moves.
 */
#include "DemoClock.h"

#include <chrono>

namespace {

bool real_time = true;
Uint32 fake_ticks = 1;
const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

} // namespace

// Nothing turns real time back on; from here now() gives 1 plus all that was ever advanced.
void DemoClock::stop_real_time() { real_time = false; }
void DemoClock::advance(Uint32 milliseconds) { fake_ticks += milliseconds; }

Uint32 DemoClock::now()
{
    if (!real_time)
        return fake_ticks;
    auto since_start = std::chrono::steady_clock::now() - started;
    return Uint32(std::chrono::duration_cast<std::chrono::milliseconds>(since_start).count());
}

extern "C" Uint32 SDL_GetTicks(void)
{
    return DemoClock::now();
}
