// One pass of the game in its busiest scene: all 125 flakes falling and
// the seven lights blinking, on SDL's dummy video and audio drivers.
#include <cstdlib>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include "Game.h"

namespace {

// Every flake of the pool falling, spread over the upper half of the
// screen so that none leaves it during the measurement.
void fill_the_sky(Game& game)
{
    int index = 0;
    for (KoBullet* flake : game.scene.snow_magazine->bullets) {
        flake->active = true;
        flake->set_world_position(index * 37 % 320, index * 13 % 120);
        flake->set_velocities(index % 2 ? 0.1f : -0.1f, 0.6f);
        flake->set_auto_move(30);
        ++index;
    }
}

// A bulb held slowly inside each socket in turn, one pass each.
void finish_the_tree(Game& game)
{
    KoBullet* bulb = game.scene.bulb_magazine->get(0);
    for (const auto& socket : game.scene.sockets) {
        bulb->active = true;
        bulb->set_world_position(socket->get_x() + (socket->get_width() - bulb->get_width()) / 2,
                                 socket->get_y() + (socket->get_height() - bulb->get_height()) / 2);
        bulb->set_velocities(0.0f, 0.5f);
        game.run_pass();
    }
}

void busiest_pass(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Game game;
    if (chdir(VANTRELLE_DATA_DIR) != 0 || !game.start_up(int(state.range(0)))) {
        state.SkipWithError("the game did not start");
        return;
    }
    fill_the_sky(game);
    finish_the_tree(game);
    if (game.state.bulbs_placed != 7)
        state.SkipWithError("the tree was not finished");
    for (auto _ : state)
        game.run_pass();
    game.shut_down();
}

} // namespace

BENCHMARK(busiest_pass)->Arg(32)->Arg(16)->Unit(benchmark::kMicrosecond);
