// Bullets and magazines: the pool, allocation, the auto-fire timer and
// the bullet's update that returns it to the pool.
#include <utility>
#include <vector>

#include "KoBullet.h"
#include "KoMagazine.h"
#include "ToolkitFixtures.h"

namespace {

using Magazine = KoMagazineTemplate<KoBullet>;

// The fixture runs its tests at both depths, each with two small bitmaps: dot is a single 3x3 red
// frame, and two is a 6x3 sheet whose first 3x3 frame is red and second green, so the colour on
// the screen tells which frame was drawn.
class Magazines : public DepthTest {
protected:
    void SetUp() override
    {
        DepthTest::SetUp();
        dot = Picture(3, 3, colours::red).save(dir, "dot.bmp");
        two = Picture(6, 3, colours::red).rect(3, 0, 3, 3, colours::green).save(dir, "two.bmp");
    }
    std::string dot, two;
};
INSTANTIATE_AT_BOTH_DEPTHS(Magazines);

// A request for 0 bullets still makes one, so get(0) has something to return whatever size was
// asked. get answers nullptr from size() upwards, and 0xFFFFFFFF must not wrap into a valid index.
TEST_P(Magazines, ConstructionAndLookup)
{
    struct Case {
        Uint32 asked, size;
    };
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}, Case{125, 125}}) {
        SCOPED_TRACE(c.asked);
        test_clock.move_to(7000 + c.asked);
        Magazine magazine(c.asked, dot.c_str(), 1);
        magazine.start_timers(test_clock.now());
        EXPECT_EQ(magazine.size(), c.size);
        EXPECT_EQ(magazine.last_fire_ticks, 7000 + c.asked);
        EXPECT_EQ(magazine.auto_fire_interval, 0u);
        ASSERT_NE(magazine.get(0), nullptr);
        EXPECT_EQ(magazine.get(0), magazine.bullets[0]);
        EXPECT_EQ(magazine.get(c.size - 1), magazine.bullets[c.size - 1]);
        EXPECT_EQ(magazine.get(magazine.size()), nullptr);
        EXPECT_EQ(magazine.get(0xFFFFFFFFu), nullptr);
        for (Uint32 i = 0; i < magazine.size(); ++i) {
            EXPECT_FALSE(magazine.get(i)->active);
            EXPECT_EQ(magazine.get(i)->get_width(), 3);
        }
    }
}

// Bullets built elsewhere make the pool in their order, as it would have
// built them.
TEST_P(Magazines, BulletsBuiltElsewhereMakeThePoolInTheirOrder)
{
    for (Uint32 count : {1u, 3u, 125u}) {
        SCOPED_TRACE(count);
        std::vector<KoBullet*> built;
        for (Uint32 i = 0; i < count; ++i)
            built.push_back(new KoBullet(dot.c_str(), 1));
        // The pointers are copied before the move, because the test can't rely on what built holds
        // afterwards. The comparisons are by address: the magazine must keep the same bullets, not
        // equal ones.
        const std::vector<KoBullet*> order = built;
        Magazine magazine(std::move(built));
        EXPECT_EQ(magazine.bullets, order);
        EXPECT_EQ(magazine.size(), count);
        EXPECT_EQ(magazine.auto_fire_interval, 0u);
        EXPECT_EQ(magazine.get(count - 1), order[count - 1]);
        // start_timers isn't called in this test. Allocation works all the same, because an
        // auto_fire_interval of 0 never refuses, whatever the stamp.
        EXPECT_EQ(magazine.allocate_a_bullet(test_clock.now()), order[0]);
    }
}

// Allocation searches from index 0 and marks the bullet it returns as active; with none free it
// returns nullptr. Clearing active is all it takes to give a bullet back to the pool.
TEST_P(Magazines, AllocationTakesTheFirstFreeBullet)
{
    Magazine magazine(3, dot.c_str(), 1);
    magazine.start_timers(test_clock.now());
    EXPECT_EQ(magazine.allocate_a_bullet(test_clock.now()), magazine.get(0));
    EXPECT_EQ(magazine.allocate_a_bullet(test_clock.now()), magazine.get(1));
    EXPECT_EQ(magazine.allocate_a_bullet(test_clock.now()), magazine.get(2));
    EXPECT_EQ(magazine.allocate_a_bullet(test_clock.now()), nullptr);
    for (Uint32 i = 0; i < 3; ++i)
        EXPECT_TRUE(magazine.get(i)->active);
    magazine.get(1)->active = false;
    EXPECT_EQ(magazine.allocate_a_bullet(test_clock.now()), magazine.get(1));
    EXPECT_EQ(magazine.allocate_a_bullet(test_clock.now()), nullptr);
    // Bullet 2 is freed before bullet 0, yet 0 is handed out: the lowest free index wins, not the
    // one freed first.
    magazine.get(2)->active = false;
    magazine.get(0)->active = false;
    EXPECT_EQ(magazine.allocate_a_bullet(test_clock.now()), magazine.get(0));
}

// time_to_auto_fire shares the strict comparison of ko_timer_due but not its reading of 0: there a
// zero interval means never due, here it means that firing is always allowed and the stamp is left
// alone.
TEST_P(Magazines, AutoFireTimer)
{
    struct Case {
        Uint32 interval, last, now;
        bool answer;
    };
    // In the wrapped rows the clock runs 6 ticks up to 2^32 and then on to 4 or 5, so unsigned
    // subtraction gives 10, which isn't more than the interval, or 11, which is.
    const Case cases[] = {
        {100, 5000, 5100, false},
        {100, 5000, 5101, true},
        {10, 4294967290u, 4, false}, // elapsed 10
        {10, 4294967290u, 5, true},  // elapsed 11
        {0, 5000, 5000, true},       // no limit, the stamp stays
        {0, 5000, 1, true},
    };
    Magazine magazine(2, dot.c_str(), 1);
    magazine.start_timers(test_clock.now());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.interval) + ", " + std::to_string(c.last) + ", " +
                     std::to_string(c.now));
        magazine.auto_fire_interval = c.interval;
        magazine.last_fire_ticks = c.last;
        test_clock.move_to(c.now);
        EXPECT_EQ(magazine.time_to_auto_fire(test_clock.now()), c.answer);
        EXPECT_EQ(magazine.last_fire_ticks, c.answer && c.interval != 0 ? c.now : c.last);

        // Allocation asks the same timer first.
        for (Uint32 i = 0; i < magazine.size(); ++i)
            magazine.get(i)->active = false;
        // The direct call above may have restamped the timer. Without the reset the 5101 row would
        // measure 0 elapsed ticks here and allocation would refuse.
        magazine.last_fire_ticks = c.last;
        KoBullet* bullet = magazine.allocate_a_bullet(test_clock.now());
        EXPECT_EQ(bullet, c.answer ? magazine.get(0) : nullptr);
        EXPECT_EQ(magazine.get(0)->active, c.answer);
    }
}

// The timer is asked before the pool is searched, so a call that finds no free bullet still uses
// up the interval. After the failed call at 1102, a bullet freed at once couldn't be fired again
// until 1153.
TEST_P(Magazines, AFullMagazineStillRestartsTheAutoFireTimer)
{
    Magazine magazine(1, dot.c_str(), 1);
    magazine.start_timers(test_clock.now());
    magazine.auto_fire_interval = 50;
    test_clock.move_to(1051);
    EXPECT_EQ(magazine.allocate_a_bullet(test_clock.now()), magazine.get(0));
    EXPECT_EQ(magazine.last_fire_ticks, 1051u);
    test_clock.move_to(1102);
    EXPECT_EQ(magazine.allocate_a_bullet(test_clock.now()), nullptr);
    EXPECT_EQ(magazine.last_fire_ticks, 1102u);
}

TEST_P(Magazines, AnActiveBulletOnScreenIsUpdatedAndDrawn)
{
    Magazine magazine(2, dot.c_str(), 1);
    magazine.start_timers(test_clock.now());
    KoBullet* bullet = magazine.allocate_a_bullet(test_clock.now());
    ASSERT_NE(bullet, nullptr);
    bullet->set_world_position(0, 0);
    update_everything(magazine);
    EXPECT_TRUE(bullet->active);
    EXPECT_EQ(at(0, 0), shown(colours::red));
    EXPECT_EQ(at(2, 2), shown(colours::red));
    EXPECT_EQ(at(3, 0), shown(colours::background));

    // With a view offset, a world position is drawn where it maps to.
    clear();
    bullet->set_world_position(50, 60);
    update_everything(magazine, 20, 30);
    EXPECT_TRUE(bullet->active);
    EXPECT_EQ(at(30, 30), shown(colours::red));
}

// The bullet is set up so that an update would show: 100 ticks exceed its interval of 5, and a
// step would take x from 10 to 11 and restamp the timer. Being inactive must be enough to skip it,
// and its settings stay as they were.
TEST_P(Magazines, AFreeBulletIsNeitherUpdatedNorDrawn)
{
    Magazine magazine(1, dot.c_str(), 1);
    magazine.start_timers(test_clock.now());
    KoBullet* bullet = magazine.get(0);
    bullet->set_world_position(10, 10);
    bullet->set_velocities(1.0f, 0.0f);
    bullet->set_auto_move(5);
    Uint32 stamp = bullet->last_move_ticks;
    std::vector<Uint8> before = snapshot(video());
    test_clock.advance(100);
    update_everything(magazine);
    EXPECT_EQ(bullet->x, 10.0f);
    EXPECT_EQ(bullet->last_move_ticks, stamp);
    EXPECT_EQ(bullet->auto_move_interval, 5u);
    EXPECT_EQ(snapshot(video()), before);
}

TEST_P(Magazines, ABulletAtTheRightEdgeIsFreedAndNotDrawn)
{
    struct Case {
        Sint32 world_x;
        Uint32 view_x;
    };
    for (Case c : {Case{320, 0}, Case{330, 10}, Case{-1, 0}, Case{5, 10}}) {
        SCOPED_TRACE(c.world_x);
        Magazine magazine(1, dot.c_str(), 1);
        magazine.start_timers(test_clock.now());
        KoBullet* bullet = magazine.allocate_a_bullet(test_clock.now());
        bullet->set_world_position(c.world_x, 10);
        // At -30 a step, a bullet at 320 would be back on screen at 290. The step is due after 10
        // ticks, so an unchanged x shows that the on-screen check comes before the move.
        bullet->set_velocities(-30.0f, 0.0f);
        bullet->set_auto_move(5);
        bullet->set_auto_animate(5);
        bullet->set_auto_accelerate(5);
        test_clock.advance(10);
        std::vector<Uint8> before = snapshot(video());
        update_everything(magazine, c.view_x, 0);
        EXPECT_FALSE(bullet->active);
        EXPECT_TRUE(bullet->visible);
        EXPECT_EQ(bullet->x, float(c.world_x)); // not moved back into view
        // Freeing zeroes the three intervals, so whoever allocates the bullet next has to arm the
        // timers it needs. The visible flag isn't touched.
        EXPECT_EQ(bullet->auto_move_interval, 0u);
        EXPECT_EQ(bullet->auto_animate_interval, 0u);
        EXPECT_EQ(bullet->auto_accelerate_interval, 0u);
        EXPECT_EQ(snapshot(video()), before);
    }
}

// An invisible sprite never counts as on screen, so the bullet is freed although it stands at (40,
// 40). It stays invisible in the pool: a caller who reuses it has to call make_visible.
TEST_P(Magazines, AnInvisibleActiveBulletIsFreedAndStopped)
{
    Magazine magazine(2, two.c_str(), 2);
    magazine.start_timers(test_clock.now());
    KoBullet* bullet = magazine.allocate_a_bullet(test_clock.now());
    bullet->set_world_position(40, 40);
    bullet->set_currentFrame(1);
    bullet->set_velocities(1.0f, 1.0f);
    bullet->set_auto_move(5);
    bullet->set_auto_animate(5);
    bullet->set_auto_accelerate(5);
    bullet->make_invisible();
    test_clock.advance(100);
    update_everything(magazine);
    EXPECT_FALSE(bullet->active);
    EXPECT_FALSE(bullet->visible);
    EXPECT_EQ(bullet->auto_move_interval, 0u);
    EXPECT_EQ(bullet->auto_animate_interval, 0u);
    EXPECT_EQ(bullet->auto_accelerate_interval, 0u);
    EXPECT_EQ(bullet->x, 40.0f);
    EXPECT_EQ(bullet->get_currentFrame(), 1u);
    EXPECT_EQ(bullet->animation_stack_top, 0);
    EXPECT_EQ(bullet->animation_stack[0].interval, 0u);
}

// A bullet that moves off the screen is drawn in that update and freed
// by the next; reallocated, it keeps its old stamps.
TEST_P(Magazines, ABulletLeavesTheScreenAndComesBack)
{
    Magazine magazine(1, dot.c_str(), 1);
    magazine.start_timers(test_clock.now());
    KoBullet* bullet = magazine.allocate_a_bullet(test_clock.now());
    bullet->set_world_position(100, 1);
    bullet->set_velocities(0.0f, -2.0f);
    bullet->set_auto_move(10);
    // The bullet is still at y 1 when this update checks it, so it stays active; then the step due
    // after 11 ticks takes it to -1.
    test_clock.advance(11);
    update_everything(magazine);
    EXPECT_TRUE(bullet->active);
    EXPECT_EQ(bullet->y, -1.0f);
    EXPECT_EQ(at(100, 0), shown(colours::red)); // drawn against the top edge
    Uint32 moved_at = bullet->last_move_ticks;
    test_clock.advance(11);
    update_everything(magazine);
    EXPECT_FALSE(bullet->active);
    EXPECT_EQ(bullet->y, -1.0f);

    test_clock.advance(30);
    EXPECT_EQ(magazine.allocate_a_bullet(test_clock.now()), bullet);
    EXPECT_EQ(bullet->last_move_ticks, moved_at);
    bullet->set_world_position(10, 10);
    bullet->set_auto_move(20); // 41 ms since the last move: due at once
    update_everything(magazine);
    // The velocity of -2 was set before the bullet was freed and not since: freeing stops the
    // timers but keeps the velocity, so y goes from 10 to 8.
    EXPECT_EQ(bullet->y, 8.0f);
}

TEST_P(Magazines, LaterBulletsAreDrawnOverEarlierOnes)
{
    Magazine magazine(2, two.c_str(), 2);
    magazine.start_timers(test_clock.now());
    KoBullet* first = magazine.allocate_a_bullet(test_clock.now());
    KoBullet* second = magazine.allocate_a_bullet(test_clock.now());
    first->set_world_position(5, 5);
    second->set_world_position(5, 5);
    second->set_currentFrame(1);
    update_everything(magazine);
    EXPECT_EQ(at(5, 5), shown(colours::green));
    // The frames are swapped without clearing the screen. Both bullets cover the same 3x3 pixels,
    // so the colour left at (5, 5) is that of the bullet later in the pool, whatever its frame.
    second->set_currentFrame(0);
    first->set_currentFrame(1);
    update_everything(magazine);
    EXPECT_EQ(at(5, 5), shown(colours::red));
}

TEST_P(Magazines, TransparentColourReachesEveryBullet)
{
    Magazine magazine(3, two.c_str(), 2);
    magazine.start_timers(test_clock.now());
    // The key is red, the colour of the whole first frame, so a bullet drawn on frame 0 leaves the
    // background as it was.
    magazine.set_transparent_colour(255, 0, 0);
    for (Uint32 i = 0; i < magazine.size(); ++i) {
        EXPECT_EQ(magazine.get(i)->transparent_colour, SDL_MapRGB(video()->format, 255, 0, 0));
        EXPECT_TRUE(magazine.get(i)->frames[0]->flags & SDL_SRCCOLORKEY);
    }
    KoBullet* bullet = magazine.allocate_a_bullet(test_clock.now());
    bullet->set_world_position(0, 0);
    update_everything(magazine);
    EXPECT_EQ(at(0, 0), shown(colours::background));
}

} // namespace
