#include "GameLoop.h"

GameLoop::GameLoop(Game& game, Pacing& pacing, PassHooks* hooks) : game(game), pacing(pacing), hooks(hooks)
{
}

void GameLoop::turn()
{
    int count = pacing.passes_due();
    for (int index = 0; index < count; ++index) {
        PlannedPass pass = pacing.begin_pass(index, count);
        if (hooks)
            hooks->before_pass(pass.ticks);
        game.run_pass(pass.ticks, pass.presented);
        if (hooks)
            hooks->after_pass(pass.ticks);
        if (game.state.done)
            break;
    }
    pacing.end_turn();
}

void GameLoop::run_until_done()
{
    do {
        turn();
    } while (!game.state.done);
}
