// Per-frame work allocates nothing, counted by the allocation counter
// (operator new, and malloc outside the sanitizer build).
#include <cstdlib>

#include "AllocationCounter.h"
#include "KoBullet.h"
#include "KoFont.h"
#include "KoMagazine.h"
#include "KoSprite.h"
#include "ToolkitFixtures.h"

namespace {

using Counts = AllocationCounter::Counts;

class NoAllocation : public DepthTest {};
INSTANTIATE_AT_BOTH_DEPTHS(NoAllocation);

TEST_P(NoAllocation, TheCountersWork)
{
    AllocationCounter::start();
    // volatile keeps the compiler from dropping the two allocations, which it may do when their
    // results aren't used. Both blocks are released after stop, outside the counted stretch.
    int* volatile block = new int(3);
    void* volatile raw = std::malloc(16);
    Counts counts = AllocationCounter::stop();
    std::free(raw);
    delete block;
    EXPECT_EQ(counts.news, 1);
    EXPECT_EQ(counts.mallocs, AllocationCounter::counts_malloc ? 2 : 0); // operator new calls malloc too
}

// Thousands of frames of sprites, a 125-bullet magazine with bullets
// fired, flying off every edge and coming back, and a line of text.
TEST_P(NoAllocation, UpdatesAfterTheFirstFrameAllocateNothing)
{
    std::string four = Picture(32, 8, colours::red).rect(8, 0, 8, 8, colours::magenta)
                           .save(dir, "four.bmp");
    std::string flake = Picture(6, 3, colours::white).pixel(0, 0, colours::magenta)
                            .save(dir, "flake.bmp");
    Picture glyph_sheet(256, 256, colours::black);
    // '0' is character 48: with 16 glyphs of 16x16 to a row it sits in row 3, column 0, so the ten
    // digits fill 160x16 pixels from y 48.
    glyph_sheet.rect(0, 48, 160, 16, colours::yellow); // the digits
    std::string glyphs = glyph_sheet.save(dir, "glyphs.bmp");

    KoSprite walker(four.c_str(), 4);
    walker.start_timers(test_clock.now());
    KoSprite hidden(four.c_str(), 2, 2);
    hidden.start_timers(test_clock.now());
    KoSprite destructing(four.c_str(), 4);
    destructing.start_timers(test_clock.now());
    KoMagazineTemplate<KoBullet> magazine(125, flake.c_str(), 2);
    magazine.start_timers(test_clock.now());
    KoFont font(glyphs.c_str(), dir.path("none.dat").c_str());
    for (KoSprite* sprite : {&walker, &hidden, &destructing})
        sprite->set_transparent_colour(255, 0, 255);
    magazine.set_transparent_colour(255, 0, 255);

    walker.set_world_position(10, 100);
    walker.set_velocities(1.5f, -0.5f);
    walker.set_accelerations(0.0f, 0.01f);
    walker.set_auto_move(15);
    walker.set_auto_animate(40);
    walker.set_auto_accelerate(100);
    hidden.make_invisible();
    hidden.set_auto_animate(20, 5);
    hidden.set_auto_move(10);
    hidden.set_velocities(1.0f, 1.0f);

    // The first frame: every frame surface is blitted once (SDL prepares
    // a surface's blit to a target, and its run-length encoding, at the
    // first blit), and the text once.
    auto first_frame = [&] {
        for (KoSprite* sprite : {&walker, &hidden, &destructing}) {
            for (Uint32 frame = 0; frame < sprite->frame_count; ++frame) {
                sprite->set_currentFrame(frame);
                sprite->draw_onto(video());
            }
            sprite->set_currentFrame(0);
        }
        // draw is called directly because the bullets are still free at this point, and updating
        // the magazine would skip them.
        for (KoBullet* bullet : magazine.bullets) {
            for (Uint32 frame = 0; frame < bullet->frame_count; ++frame) {
                bullet->set_currentFrame(frame);
                bullet->draw();
            }
            bullet->set_currentFrame(0);
        }
        draw_text(&font, "0123456789", video(), 0, 0);
    };
    first_frame();

    // A fixed seed gives the same sequence in each run. The result comes from the upper 16 bits,
    // since the low bits of such a generator repeat after short periods.
    Uint32 seed = 12345;
    auto next = [&seed](Uint32 range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    int fired = 0, returned = 0;
    bool was_active[125];
    char text[] = "00000";

    // Whatever runs from here to stop is counted, so the loop keeps to plain arrays and integers;
    // a long std::string, a growing vector or a SCOPED_TRACE inside it would break the zero
    // counts.
    AllocationCounter::start();
    for (int frame = 0; frame < 5000; ++frame) {
        test_clock.advance(7 + next(10));
        for (int shot = 0; shot < 3; ++shot) {
            KoBullet* bullet = magazine.allocate_a_bullet(test_clock.now());
            // With 125 bullets and up to three shots a frame the pool can run dry; nullptr then
            // ends the volley.
            if (!bullet)
                break;
            ++fired;
            bullet->set_world_position(Sint32(next(320)), Sint32(next(240)));
            bullet->set_velocities(float(next(9)) - 4.0f, float(next(9)) - 4.0f);
            bullet->set_accelerations(0.0f, 0.05f);
            bullet->set_auto_move(5 + next(20));
            bullet->set_auto_animate(30);
            bullet->set_auto_accelerate(50);
            // About one bullet in ten is hidden and so freed by its next update. The others need
            // make_visible, as a recycled bullet keeps the flag of its last flight.
            if (next(10) == 0)
                bullet->make_invisible();
            else
                bullet->make_visible();
        }
        // Ten times in the run the destructing sprite is armed again and the walker is put back at
        // its start, so their work is spread over the 5000 frames.
        if (frame % 500 == 0) {
            destructing.set_auto_destruct(1, 3, 10);
            destructing.set_world_position(Sint32(next(300)), Sint32(next(200)));
            walker.set_world_position(10, 100);
            walker.set_velocities(1.5f, -0.5f);
        }
        update_everything(walker);
        update_everything(hidden, 5, 5);
        update_everything(destructing);
        // The flags are noted after the shots and before the update, so returned counts the
        // bullets that this very update freed.
        for (Uint32 i = 0; i < magazine.size(); ++i)
            was_active[i] = magazine.get(i)->active;
        update_everything(magazine);
        for (Uint32 i = 0; i < magazine.size(); ++i)
            returned += was_active[i] && !magazine.get(i)->active;
        walker.bb_collision(&destructing);
        walker.bb_80_collision(magazine.get(0));
        // One character is overwritten in place, so the text changes without being formatted anew:
        // frame 7 puts '7' in slot 2.
        text[frame % 5] = char('0' + frame % 10);
        draw_text(&font, text, video(), 250, 220);
    }
    Counts counts = AllocationCounter::stop();

    EXPECT_EQ(counts.news, 0);
    EXPECT_EQ(counts.mallocs, 0);
    EXPECT_GT(fired, 1000); // bullets really were fired and recycled
    EXPECT_GT(returned, 1000);
}

} // namespace
