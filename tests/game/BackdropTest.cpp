// The backdrop: a picture that starts from the composed background, window
// frame and tree is the one drawing every part back to front gives, with
// flakes in the open, partly and wholly behind the frame and the tree, at
// the screen's edges and past them, on every frame of theirs.
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "BothDepths.h"
#include "GameDriver.h"
#include "ScreenFormat.h"

namespace {

class BackdropTest : public GameAtDepth {
protected:
    ~BackdropTest() override
    {
        SDL_FreeSurface(through_backdrop);
        SDL_FreeSurface(back_to_front);
    }

    // Every part drawn with its own draw_onto, back to front as a pass
    // draws them while playing, the time on top.
    void draw_back_to_front(SDL_Surface* target)
    {
        Scene& scene = game.scene;
        SDL_UpperBlit(scene.background.get(), nullptr, target, nullptr);
        scene.snow_magazine->draw_onto(target);
        scene.window_frame->draw_onto(target);
        scene.tree->draw_onto(target);
        scene.lights_magazine->draw_onto(target);
        scene.hand->draw_onto(target);
        scene.power_meter->draw_onto(target);
        scene.held_bulb->draw_onto(target);
        for (std::unique_ptr<BulbSocket>& socket : scene.sockets)
            socket->draw_onto(target);
        scene.bulb_magazine->draw_onto(target);
        scene.clock->draw_onto(target);
        game.draw_time(target);
    }

    // The flakes of the pool, from the index `first` of a walk over the
    // screen and a band around it `step` pixels apart, each on the next
    // frame of the snow's.
    void place_flakes(int first, int step)
    {
        const int columns = (layout::screen_width + 2 * margin) / step;
        int index = first;
        for (KoBullet* flake : game.scene.snow_magazine->bullets) {
            flake->active = true;
            flake->set_world_position(index % columns * step - margin, index / columns * step - margin);
            flake->set_currentFrame(Uint32(index) % flake->frame_count);
            flake->map_world_to_screen(0, 0);
            ++index;
        }
    }

    int positions(int step) const
    {
        return ((layout::screen_width + 2 * margin) / step) * ((layout::screen_height + 2 * margin) / step);
    }

    // The first row of the two pictures that differs, or -1.
    int first_row_that_differs() const
    {
        const int row_bytes = through_backdrop->w * through_backdrop->format->BytesPerPixel;
        for (int y = 0; y < through_backdrop->h; ++y)
            if (std::memcmp(static_cast<const Uint8*>(through_backdrop->pixels) + y * through_backdrop->pitch,
                            static_cast<const Uint8*>(back_to_front->pixels) + y * back_to_front->pitch,
                            std::size_t(row_bytes)) != 0)
                return y;
        return -1;
    }

    static constexpr int margin = 8;
    SDL_Surface* through_backdrop = ScreenFormat::new_surface(*driver.screen, layout::screen_width,
                                                              layout::screen_height);
    SDL_Surface* back_to_front = ScreenFormat::new_surface(*driver.screen, layout::screen_width,
                                                           layout::screen_height);
};

TEST_P(BackdropTest, FlakesAnywhereDrawAsEveryPartBackToFront)
{
    ASSERT_TRUE(through_backdrop && back_to_front);
    driver.run_passes(1);
    const int step = 3, flakes = int(game.scene.snow_magazine->bullets.size());
    for (int first = 0; first < positions(step); first += flakes) {
        place_flakes(first, step);
        game.draw_onto(through_backdrop);
        draw_back_to_front(back_to_front);
        ASSERT_EQ(first_row_that_differs(), -1) << "flakes from position " << first;
    }
}

// A flake wholly behind the tree leaves the picture as it is without it.
TEST_P(BackdropTest, FlakesBehindTheTreeAreHidden)
{
    ASSERT_TRUE(through_backdrop && back_to_front);
    driver.run_passes(1);
    KoSprite& tree = *game.scene.tree;
    KoBullet& flake = *game.scene.snow_magazine->get(0);
    flake.active = true;
    flake.set_world_position(tree.get_x() + tree.get_width() / 2, tree.get_y() + tree.get_height() / 2);
    flake.map_world_to_screen(0, 0);
    game.draw_onto(through_backdrop);
    game.draw_onto(back_to_front);
    flake.active = false;
    game.draw_onto(back_to_front);
    EXPECT_EQ(first_row_that_differs(), -1);
}

INSTANTIATE_AT_BOTH_DEPTHS(BackdropTest);

} // namespace
