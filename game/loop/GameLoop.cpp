#include "GameLoop.h"

GameLoop::GameLoop(Game& game, SDL_Surface* screen, Presenter& presenter, InputEdge& edge, PassWatcher* watcher)
    : game(game), screen(screen), presenter(presenter), edge(edge), watcher(watcher)
{
}

int GameLoop::turn(Uint32 now)
{
    int count = pacing.passes_due(now);
    for (int index = 0; index < count; ++index) {
        run_pass(pacing.begin_pass(index, count));
        if (game.state.done)
            return index + 1;
    }
    return count;
}

int GameLoop::turn_and_wait(Clock& clock, DisplayWait& wait)
{
    Uint32 turn_start = clock.now();
    int passes = turn(turn_start);
    wait.wait_after(turn_start);
    return passes;
}

void GameLoop::run_until_done(Clock& clock, DisplayWait& wait)
{
    while (!game.state.done)
        turn_and_wait(clock, wait);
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
