// Bad input: sheets that are missing or not pictures, frame counts of 0
// and more frames than pixels. The sprite must still be whole and safe,
// whether it reads its file or is cut from the picture read from it.
#include <functional>
#include <memory>

#include "KoBullet.h"
#include "KoMagazine.h"
#include "KoSprite.h"
#include "ToolkitFixtures.h"

namespace {

class BadInput : public DepthTest {};
INSTANTIATE_AT_BOTH_DEPTHS(BadInput);

struct BadSprite {
    const char* name;
    std::function<std::string(const TempFolder&)> sheet;
    Uint32 across, rows; // rows: for the three-argument constructor only
    bool three_arguments;
    Sint32 width, height;
    Uint32 frame_count;
};

std::string missing(const TempFolder& dir) { return dir.path("missing.bmp"); }
std::string not_a_bmp(const TempFolder& dir)
{
    return dir.write("text.bmp", {'B', 'M', 'h', 'e', 'l', 'l', 'o', '\n'});
}
std::string empty_file(const TempFolder& dir) { return dir.write("empty.bmp", {}); }
std::string four_by_four(const TempFolder& dir)
{
    return Picture(4, 4, colours::red).save(dir, "small.bmp");
}

const BadSprite bad_sprites[] = {
    {"missing sheet", missing, 3, 0, false, 0, 0, 3},
    {"not a BMP", not_a_bmp, 2, 0, false, 0, 0, 2},
    {"empty file", empty_file, 1, 0, false, 0, 0, 1},
    {"missing sheet, grid", missing, 2, 2, true, 0, 0, 4},
    {"0 frames", four_by_four, 0, 0, false, 4, 4, 1},
    {"0 frames across, grid", four_by_four, 0, 2, true, 4, 2, 2},
    {"0 rows", four_by_four, 2, 0, true, 2, 4, 2},
    {"more frames than columns", four_by_four, 10, 0, false, 0, 4, 10},
    {"more rows than pixel rows", four_by_four, 1, 9, true, 4, 0, 9},
    {"far more frames", four_by_four, 300, 0, false, 0, 4, 300},
};

enum class Source { file, picture };

// The case's sprite, from its file or from the picture read from it (null
// when the file cannot be read).
std::unique_ptr<KoSprite> new_sprite(const BadSprite& c, const std::string& path, Source source)
{
    if (source == Source::file)
        return std::unique_ptr<KoSprite>(c.three_arguments ? new KoSprite(path.c_str(), c.across, c.rows)
                                                           : new KoSprite(path.c_str(), c.across));
    SDL_Surface* picture = ko_load_picture(path.c_str());
    std::unique_ptr<KoSprite> sprite(c.three_arguments ? new KoSprite(picture, c.across, c.rows)
                                                       : new KoSprite(picture, c.across));
    SDL_FreeSurface(picture);
    return sprite;
}

TEST_P(BadInput, SpritesAreWholeAndSafe)
{
    std::string solid = Picture(10, 10, colours::white).save(dir, "solid.bmp");
    for (const BadSprite& c : bad_sprites) {
        for (Source source : {Source::file, Source::picture}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(source == Source::file ? "from its file" : "from the picture read");
            std::string path = c.sheet(dir);
            std::unique_ptr<KoSprite> owned = new_sprite(c, path, source);
            KoSprite& sprite = *owned;
            EXPECT_EQ(sprite.get_width(), c.width);
            EXPECT_EQ(sprite.get_height(), c.height);
            EXPECT_EQ(sprite.frame_count, c.frame_count);
            EXPECT_EQ(sprite.last_frame, c.frame_count - 1);
            ASSERT_NE(sprite.frames, nullptr);
            for (Uint32 i = 0; i < sprite.frame_count; ++i)
                ASSERT_NE(sprite.frames[i], nullptr) << i;
            EXPECT_EQ(sprite.current_surface, sprite.frames[0]);
            EXPECT_EQ(sprite.animation_stack_top, 0);
            bool empty = c.width == 0 || c.height == 0;

            // Keyed, timed, animated, moved and drawn for a while.
            clear();
            std::vector<Uint8> before = snapshot(video());
            sprite.set_transparent_colour(255, 0, 255);
            sprite.set_velocities(0.5f, 0.25f);
            sprite.set_accelerations(0.1f, 0.0f);
            sprite.set_auto_move(10);
            sprite.set_auto_animate(10, 3);
            sprite.set_auto_accelerate(10);
            for (int frame = 0; frame < 50; ++frame) {
                test_clock.advance(11);
                update_everything(sprite);
            }
            for (int step = 0; step < 2 * int(sprite.frame_count) + 3; ++step)
                sprite.animate();
            sprite.set_currentFrame(1000);
            EXPECT_EQ(sprite.get_currentFrame(), c.frame_count - 1);
            sprite.set_animation_subset(1, 1000);
            sprite.set_auto_destruct(0, 1000, 5);
            for (int frame = 0; frame < 10; ++frame) {
                test_clock.advance(6);
                update_everything(sprite);
            }
            sprite.make_visible();
            sprite.set_world_position(3, 3);
            sprite.map_world_to_screen();
            sprite.draw();
            if (empty) {
                EXPECT_EQ(snapshot(video()), before);
            }

            // The frame's pixels: red where there are any (read at 4 bytes
            // a pixel only), see-through just past its edges.
            const bool red_pixels = !empty && four_bytes();
            EXPECT_EQ(sprite.get_pixel_32(0, 0) != sprite.transparent_colour, red_pixels);
            EXPECT_EQ(sprite.get_pixel_32(Uint32(c.width), 0), sprite.transparent_colour);
            EXPECT_EQ(sprite.get_pixel_32(0, Uint32(c.height)), sprite.transparent_colour);

            // Collisions with an opaque 10 x 10 wall, the sprite at (3, 3):
            // the boxes are compared as they are, and meet at every place
            // but the last; the boxes cut by their margins meet only where
            // the boxes do; the pixels meet wherever the boxes overlap, but
            // an empty frame has no pixel to meet.
            KoSprite wall(solid.c_str(), 1);
            wall.start_timers(test_clock.now());
            wall.set_transparent_colour(255, 0, 255);
            for (Sint32 position : {0, 3, -3, 20}) {
                SCOPED_TRACE(position);
                wall.set_world_position(position, position);
                const bool boxes = position != 20;
                EXPECT_EQ(sprite.bb_collision(&wall), boxes);
                EXPECT_EQ(wall.bb_collision(&sprite), boxes);
                const bool cut_boxes = sprite.bb_80_collision(&wall);
                EXPECT_EQ(wall.bb_80_collision(&sprite), cut_boxes);
                EXPECT_TRUE(boxes || !cut_boxes);
                const bool pixels = boxes && red_pixels;
                EXPECT_EQ(sprite.pp_collision(&wall), pixels);
                EXPECT_EQ(wall.pp_collision(&sprite), pixels);
                EXPECT_EQ(sprite.pp_slow_collision(&wall), pixels);
                EXPECT_EQ(wall.pp_slow_collision(&sprite), pixels);
            }
            EXPECT_EQ(sprite.pp_collision(&sprite), red_pixels);
            EXPECT_EQ(sprite.pp_slow_collision(&sprite), red_pixels);
        }
    }
}

TEST_P(BadInput, AMagazineOfMissingPicturesIsSafe)
{
    KoMagazineTemplate<KoBullet> magazine(4, dir.path("missing.bmp").c_str(), 2);
    magazine.start_timers(test_clock.now());
    magazine.set_transparent_colour(0, 0, 0);
    std::vector<Uint8> before = snapshot(video());
    for (int frame = 0; frame < 20; ++frame) {
        if (KoBullet* bullet = magazine.allocate_a_bullet(test_clock.now())) {
            bullet->set_world_position(frame * 10, 100);
            bullet->set_velocities(0.0f, -20.0f);
            bullet->set_auto_move(5);
            bullet->set_auto_animate(5);
        }
        test_clock.advance(7);
        update_everything(magazine);
    }
    EXPECT_EQ(snapshot(video()), before);
}

} // namespace
