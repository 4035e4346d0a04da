#include "BusiestScene.h"

#include <cstdio>
#include <cstdlib>

#include <unistd.h>


namespace {

// Flakes fall out of the picture over this many passes and fewer are
// started than leave: the sky is filled again before it thins out.
const int sky_refill_passes = 1000;

} // namespace

bool BusiestScene::start(int video_depth)
{
    if (chdir(VANTRELLE_DATA_DIR) != 0 || !headless.start(video_depth)) {
        std::printf("the game did not start in %s\n", VANTRELLE_DATA_DIR);
        return false;
    }
    every_pass_loop.emplace(headless.loop());
    display_loop.emplace(headless.loop());
    fill_the_sky();
    finish_the_tree();
    if (!game.tree_finished()) {
        std::printf("the tree was not finished\n");
        return false;
    }
    show_every_light_frame();
    return true;
}

void BusiestScene::run_pass()
{
    count_passes(every_pass_loop->turn_and_wait(clock, 1000.0 / designed_pass_ms));
}

void BusiestScene::run_display_turn()
{
    count_passes(display_loop->turn_and_wait(clock, DisplayRefresh::usual_hz));
}

// The sky is filled again between turns.
void BusiestScene::count_passes(int passes)
{
    passes_run += passes;
    passes_since_sky_filled += passes;
    if (passes_since_sky_filled >= sky_refill_passes)
        fill_the_sky();
}

// Every flake of the pool falling, spread over the upper half of the
// screen so that none leaves it for a long while.
void BusiestScene::fill_the_sky()
{
    passes_since_sky_filled = 0;
    int index = 0;
    for (KoBullet* flake : game.scene.snow_magazine->bullets) {
        flake->active = true;
        flake->set_world_position(index * 37 % 320, index * 13 % 120);
        flake->set_velocities(index % 2 ? 0.1f : -0.1f, 0.6f);
        flake->set_auto_move(30);
        ++index;
    }
}

// A bulb held still inside each socket in turn, one pass each.
void BusiestScene::finish_the_tree()
{
    KoBullet* bulb = game.scene.bulb_magazine->get(0);
    for (const auto& socket : game.scene.sockets) {
        bulb->active = true;
        bulb->set_world_position(socket->get_x() + (socket->get_width() - bulb->get_width()) / 2,
                                 socket->get_y() + (socket->get_height() - bulb->get_height()) / 2);
        bulb->set_velocities(0.0f, 0.5f);
        run_pass();
    }
}

// SDL prepares a keyed picture for its blits on the first blit (classic SDL
// encodes it as runs): what is measured is play after every picture of the
// scene has been shown once, the flakes' and the window's by any pass, the
// lights' frames one after another.
void BusiestScene::show_every_light_frame()
{
    KoMagazine& lights = *game.scene.lights_magazine;
    for (Uint32 frame = 0; frame < lights.get(0)->frame_count; ++frame) {
        for (KoBullet* light : lights.bullets)
            light->set_currentFrame(frame);
        run_pass();
    }
}
