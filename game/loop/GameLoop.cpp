/*
 * Plays the game in turns: passes_due counts the passes that game time owes, begin_pass gives each
 * its own time and run_pass carries it out. run_until_done repeats this, with a wait after each
 * turn, until the game sets done. Two schedules are kept apart, next_pass_ticks for game time and
 * next_turn_ticks for the display, and each starts at its first use.
 */
#include "GameLoop.h"

GameLoop::GameLoop(Game& game, SDL_Surface* screen, Presenter& presenter, InputEdge& edge, PassWatcher* watcher)
    : game(game), screen(screen), presenter(presenter), edge(edge), watcher(watcher)
{
}

int GameLoop::turn(Uint32 now)
{
    int count = passes_due(now);
    for (int index = 0; index < count; ++index) {
        run_pass(begin_pass(index, count));
        if (game.done)
            return index + 1;
    }
    return count;
}

int GameLoop::turn_and_wait(Clock& clock, double refresh_hz)
{
    Uint32 turn_start = clock.now();
    int passes = turn(turn_start);
    wait_after(turn_start, clock, refresh_hz);
    return passes;
}

void GameLoop::run_until_done(Clock& clock, double refresh_hz)
{
    while (!game.done)
        turn_and_wait(clock, refresh_hz);
}

void GameLoop::run_pass(PlannedPass pass)
{
    edge.read(pass.ticks);
    game.update(pass.ticks, edge.inputs.take());
    if (pass.presented) {
        game.draw_onto(screen);
        presenter.present();
    }
    game.offer_bulb_to_sockets(pass.ticks);
    if (watcher)
        watcher->after_pass(pass.ticks);
}

int GameLoop::passes_due(Uint32 now)
{
    if (!pacing_started) {
        pacing_started = true;
        next_pass_ticks = now;
    }
    // The signed difference stays right when the tick counter wraps around; below zero, the next
    // pass still lies ahead.
    Sint32 ahead = Sint32(now - next_pass_ticks);
    if (ahead < 0)
        return 0;
    // The pass at next_pass_ticks itself counts, hence the 1: being 12 ms ahead gives 12 / 5 + 1 =
    // 3 passes, at 0, 5 and 10 ms.
    Uint32 due = Uint32(ahead) / designed_pass_ms + 1;
    if (due <= Uint32(most_passes_per_picture))
        return int(due);
    // Moves the first pass up to 19 * 5 = 95 ms before now, so that the twentieth falls exactly on
    // now.
    next_pass_ticks = now - (most_passes_per_picture - 1) * designed_pass_ms;
    return most_passes_per_picture;
}

PlannedPass GameLoop::begin_pass(int index, int count)
{
    PlannedPass pass{next_pass_ticks, index == count - 1};
    next_pass_ticks += designed_pass_ms;
    return pass;
}

void GameLoop::wait_after(Uint32 turn_start, Clock& clock, double refresh_hz)
{
    if (!waiting_started) {
        waiting_started = true;
        next_turn_ticks = turn_start;
    }
    Uint32 now = clock.now();
    next_turn_ticks += next_refresh_ms(refresh_hz);
    if (Sint32(next_turn_ticks - now) < 0)
        next_turn_ticks = now;
    clock.wait(next_turn_ticks - now);
}

// A refresh is seldom a whole number of milliseconds: it is waited in whole
// ones spread so that their average is exact (16.67 ms gives 16, 17, 17, ...).
Uint32 GameLoop::next_refresh_ms(double refresh_hz)
{
    refreshes_ms += 1000.0 / refresh_hz;
    Uint32 step = Uint32(refreshes_ms) - refreshes_waited_ms;
    refreshes_waited_ms += step;
    return step;
}
