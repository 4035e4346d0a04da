#include "GameLoop.h"

GameLoop::GameLoop(Game& game, SDL_Surface* screen, Presenter& presenter, InputQueue& inputs, Pacing& pacing,
                   PassHooks* hooks)
    : game(game), screen(screen), presenter(presenter), inputs(inputs), pacing(pacing), hooks(hooks)
{
}

void GameLoop::turn()
{
    int count = pacing.passes_due();
    for (int index = 0; index < count; ++index) {
        run_pass(pacing.begin_pass(index, count));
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

void GameLoop::run_pass(PlannedPass pass)
{
    if (hooks)
        hooks->before_pass(pass.ticks);
    game.update(pass.ticks, inputs.take());
    if (pass.presented) {
        game.draw_onto(screen);
        presenter.present();
    }
    game.offer_bulb_to_sockets(pass.ticks);
    if (hooks)
        hooks->after_pass(pass.ticks);
}
