#include "Clock.h"

#include <atomic>
#include <chrono>

namespace {

// Read by SDL's own threads too (the mixer's), hence atomic.
std::atomic<bool> stepped{false};
std::atomic<Uint32> stepped_ticks{0};
std::atomic<bool> showing_game_time{false};
std::atomic<Uint32> game_time{0};
const std::chrono::steady_clock::time_point program_start = std::chrono::steady_clock::now();

Uint32 real_ms()
{
    auto since_start = std::chrono::steady_clock::now() - program_start;
    return Uint32(std::chrono::duration_cast<std::chrono::milliseconds>(since_start).count());
}

} // namespace

Uint32 Clock::wall()
{
    return stepped ? stepped_ticks.load() : real_ms();
}

Uint32 Clock::ticks()
{
    return showing_game_time ? game_time.load() : wall();
}

void Clock::wait(Uint32 milliseconds)
{
    if (stepped)
        advance(milliseconds);
    else if (milliseconds > 0)
        SDL_Delay(milliseconds);
}

void Clock::set(Uint32 ticks)
{
    stepped_ticks = ticks;
    stepped = true;
}

void Clock::advance(Uint32 milliseconds) { stepped_ticks += milliseconds; }

void Clock::show_game_time(Uint32 ticks)
{
    game_time = ticks;
    showing_game_time = true;
}

void Clock::follow_wall() { showing_game_time = false; }

extern "C" Uint32 SDL_GetTicks(void)
{
    return Clock::ticks();
}
