// The timer rule, and motion and screen placement.
#include <cmath>

#include "KoSprite.h"
#include "ToolkitFixtures.h"

namespace {

// ---------------------------------------------------------------------------
// The timer rule: strictly more than the interval, the new stamp is the
// tick count read, unsigned arithmetic across the wrap.
// ---------------------------------------------------------------------------

struct TimerCase {
    Uint32 interval, last, now;
    bool due;
};

// 4294967040 is 256 ticks short of 2^32, so at 16 the elapsed time is 256 + 16 = 272: intervals of
// 255 and 271 are exceeded, 272 is only reached. In the last row 1000 - 1101 wraps to 4294967195,
// far more than 100.
const TimerCase timer_cases[] = {
    {100, 1000, 1100, false},       // exactly the interval: not yet
    {100, 1000, 1101, true},        // one more: due
    {100, 1000, 1000, false},
    {20, 5000, 5020, false},
    {20, 5000, 5021, true},
    {0, 1000, 900000, false},       // 0 switches the timer off
    {255, 4294967040u, 16, true},   // elapsed across the wrap is 272
    {271, 4294967040u, 16, true},
    {272, 4294967040u, 16, false},
    {1, 4294967295u, 0, false},     // elapsed 1
    {1, 4294967295u, 1, true},      // elapsed 2
    {100, 1101, 1000, true},        // a clock behind the stamp is a huge wait
};

std::string describe(const TimerCase& c)
{
    return "interval " + std::to_string(c.interval) + ", last " + std::to_string(c.last) +
           ", now " + std::to_string(c.now);
}

// ko_timer_due both answers and restamps: it takes the stamp by reference, writes the current time
// into it when due and leaves it alone otherwise. A caller must act on a true answer, since asking
// again at the same time gives false.
TEST(TimerRule, StrictlyGreaterThanTheIntervalAcrossTheWrap)
{
    for (const TimerCase& c : timer_cases) {
        SCOPED_TRACE(describe(c));
        test_clock.move_to(c.now);
        Uint32 stamp = c.last;
        EXPECT_EQ(ko_timer_due(c.interval, stamp, test_clock.now()), c.due);
        EXPECT_EQ(stamp, c.due ? c.now : c.last);
    }
}

class Timers : public ScreenTest {};

// Each timed operation of a sprite: how to arm it, run it, and see it act.
struct TimedOperation {
    // arm gives the sprite values that make one step recognisable, then sets the interval and the
    // stamp. acted checks for the result of exactly one step, so it is false both before any step
    // and after two.
    const char* name;
    void (*arm)(KoSprite&, Uint32 interval, Uint32 last);
    void (*run)(KoSprite&);
    bool (*acted)(const KoSprite&);
    Uint32 (*stamp)(const KoSprite&);
};

const TimedOperation timed_operations[] = {
    {"auto_move",
     [](KoSprite& s, Uint32 interval, Uint32 last) {
         s.set_velocities(1.0f, 2.0f);
         s.set_auto_move(interval);
         // The stamp is written after the setter, so that the case's value is the one in force
         // when the operation runs.
         s.last_move_ticks = last;
     },
     [](KoSprite& s) { s.auto_move(test_clock.now()); },
     [](const KoSprite& s) { return s.x == 1.0f && s.y == 2.0f; },
     [](const KoSprite& s) { return s.last_move_ticks; }},
    {"auto_animate",
     [](KoSprite& s, Uint32 interval, Uint32 last) {
         s.set_auto_animate(interval);
         s.last_animate_ticks = last;
     },
     [](KoSprite& s) { s.auto_animate(test_clock.now()); },
     [](const KoSprite& s) { return s.get_currentFrame() == 1; },
     [](const KoSprite& s) { return s.last_animate_ticks; }},
    {"auto_accelerate",
     [](KoSprite& s, Uint32 interval, Uint32 last) {
         s.set_accelerations(0.5f, -0.25f);
         s.set_auto_accelerate(interval);
         s.last_accelerate_ticks = last;
     },
     [](KoSprite& s) { s.auto_accelerate(test_clock.now()); },
     [](const KoSprite& s) { return s.x_velocity == 0.5f && s.y_velocity == -0.25f; },
     [](const KoSprite& s) { return s.last_accelerate_ticks; }},
};

TEST_F(Timers, EveryTimedOperationFollowsTheRule)
{
    std::string sheet = Picture(4, 1, colours::red).save(dir, "four.bmp");
    for (const TimedOperation& operation : timed_operations) {
        for (const TimerCase& c : timer_cases) {
            SCOPED_TRACE(std::string(operation.name) + ": " + describe(c));
            // A fresh sprite per case starts at position, velocity and frame 0, which the exact
            // values in acted rely on.
            KoSprite sprite(sheet.c_str(), 4);
            sprite.start_timers(test_clock.now());
            operation.arm(sprite, c.interval, c.last);
            test_clock.move_to(c.now);
            operation.run(sprite);
            EXPECT_EQ(operation.acted(sprite), c.due);
            EXPECT_EQ(operation.stamp(sprite), c.due ? c.now : c.last);
            // Never two steps for one call, and missed steps are not made up.
            operation.run(sprite);
            // After a step the stamp equals the current time, so the elapsed time is 0 and the
            // second run does nothing. Where the step wasn't due, asking again doesn't change
            // that.
            EXPECT_EQ(operation.acted(sprite), c.due);
        }
    }
}

TEST_F(Timers, TheNextStepIsTimedFromTheCallThatStepped)
{
    std::string sheet = Picture(1, 1, colours::red).save(dir, "one.bmp");
    KoSprite sprite(sheet.c_str(), 1);
    sprite.start_timers(test_clock.now());
    sprite.set_velocities(1.0f, 0.0f);
    sprite.set_auto_move(20);
    // The 500 ms since 1000 would hold many steps of 20, but one is taken and the stamp becomes
    // 1500, not 1000 + 20. So 1520 is exactly one interval later and too early, and 1521 is due.
    test_clock.move_to(1000 + 500); // long overdue: one step only
    sprite.auto_move(test_clock.now());
    EXPECT_EQ(sprite.x, 1.0f);
    test_clock.move_to(1520);
    sprite.auto_move(test_clock.now());
    EXPECT_EQ(sprite.x, 1.0f);
    test_clock.move_to(1521);
    sprite.auto_move(test_clock.now());
    EXPECT_EQ(sprite.x, 2.0f);
    EXPECT_EQ(sprite.last_move_ticks, 1521u);
}

// The calls without a time are the same calls at SDL's own tick count: a
// step overdue by SDL's clock is taken, one not due by it is not, and a
// new sprite's timers count from SDL's clock.
TEST_F(Timers, TheCallsWithoutATimeReadSdlsClock)
{
    // An hour is far longer than the test should run, so the real clock won't make the timer due
    // by accident.
    const Uint32 hour = 3600000;
    std::string sheet = Picture(1, 1, colours::red).save(dir, "one.bmp");
    KoSprite sprite(sheet.c_str(), 1);
    sprite.set_velocities(1.0f, 0.0f);
    sprite.set_auto_move(hour);
    sprite.auto_move();
    EXPECT_EQ(sprite.x, 0.0f);
    // If SDL has been running for less than an hour this wraps below 0, and the unsigned
    // subtraction in the timer undoes it: the elapsed time is still an hour and 1 ms, or a little
    // more.
    sprite.last_move_ticks = SDL_GetTicks() - hour - 1;
    Uint32 before = SDL_GetTicks();
    sprite.auto_move();
    EXPECT_EQ(sprite.x, 1.0f);
    EXPECT_LE(sprite.last_move_ticks - before, SDL_GetTicks() - before);
    Uint32 stamp = SDL_GetTicks();
    EXPECT_FALSE(ko_timer_due(hour, stamp));
}

// ---------------------------------------------------------------------------
// Motion and screen placement
// ---------------------------------------------------------------------------

class Motion : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        dot = Picture(3, 3, colours::red).save(dir, "dot.bmp");
        four = Picture(4, 1, colours::red).save(dir, "four.bmp");
    }
    std::string dot, four;
};

// Both timers are due at 21 ticks. The move uses the old velocity, 100 - 4 = 96, and then the
// velocity becomes -3.5. The other order would give 96.5.
TEST_F(Motion, MoveComesBeforeAccelerate)
{
    KoSprite sprite(dot.c_str(), 1);
    sprite.start_timers(test_clock.now());
    sprite.set_world_position(0, 100);
    sprite.set_velocities(0.0f, -4.0f);
    sprite.set_accelerations(0.0f, 0.5f);
    sprite.set_auto_move(20);
    sprite.set_auto_accelerate(20);
    test_clock.advance(21);
    update_everything(sprite);
    EXPECT_EQ(sprite.y, 96.0f);
    EXPECT_EQ(sprite.get_y_velocity(), -3.5f);
    EXPECT_EQ(sprite.last_move_ticks, 1021u);
    EXPECT_EQ(sprite.last_accelerate_ticks, 1021u);
    EXPECT_EQ(sprite.screen_y, 96.0f);
    EXPECT_EQ(at(0, 96), shown(colours::red));
}

TEST_F(Motion, MoveAndAccelerateByHand)
{
    KoSprite sprite(dot.c_str(), 1);
    sprite.start_timers(test_clock.now());
    sprite.set_world_position(-7, 9);
    EXPECT_EQ(sprite.x, -7.0f);
    EXPECT_EQ(sprite.y, 9.0f);
    sprite.set_velocities(1.5f, -2.0f);
    sprite.set_accelerations(0.25f, 1.0f);
    EXPECT_EQ(sprite.get_x_acceleration(), 0.25f);
    EXPECT_EQ(sprite.get_y_acceleration(), 1.0f);
    sprite.move();
    EXPECT_EQ(sprite.x, -5.5f);
    EXPECT_EQ(sprite.y, 7.0f);
    EXPECT_EQ(sprite.screen_x, -5.5f); // move maps with the view at (0, 0)
    EXPECT_EQ(sprite.screen_y, 7.0f);
    // accelerate changes the velocity and leaves the position to the next move, whereas move also
    // refreshes the screen position, as checked above.
    sprite.accelerate();
    EXPECT_EQ(sprite.get_x_velocity(), 1.75f);
    EXPECT_EQ(sprite.get_y_velocity(), -1.0f);
    EXPECT_EQ(sprite.x, -5.5f);
}

TEST_F(Motion, PositionsAreTruncatedTowardZero)
{
    KoSprite sprite(dot.c_str(), 1);
    sprite.start_timers(test_clock.now());
    struct Case {
        float position;
        Sint32 truncated;
    };
    // Truncation drops the fraction toward zero, so -1.7 gives -1, where rounding down would give
    // -2. Values beyond Sint32 stop at its limits and NAN gives 0: a plain cast of these is
    // undefined in C++.
    for (Case c : {Case{-0.5f, 0}, Case{-1.7f, -1}, Case{2.9f, 2}, Case{10.99f, 10},
                   Case{-0.0f, 0}, Case{-200.0f, -200}, Case{1e12f, 2147483647},
                   Case{-1e12f, -2147483647 - 1}, Case{NAN, 0}}) {
        SCOPED_TRACE(c.position);
        sprite.x = c.position;
        sprite.y = c.position;
        EXPECT_EQ(sprite.get_x(), c.truncated);
        EXPECT_EQ(sprite.get_y(), c.truncated);
    }
}

TEST_F(Motion, OnScreenJudgesTheTopLeftCornerOnly)
{
    KoSprite sprite(dot.c_str(), 1);
    sprite.start_timers(test_clock.now());
    struct Case {
        float x, y;
        bool on;
    };
    // The ranges run from 0 up to but not including 320 and 240. The size of the picture doesn't
    // count: at -0.1 the sprite is off although nearly all of it would show, and at 319.9 it is
    // on. NAN lies in no range, so it counts as off.
    for (Case c : {Case{319.9f, 0.0f, true}, Case{320.0f, 0.0f, false}, Case{-0.1f, 0.0f, false},
                   Case{-0.0f, 0.0f, true}, Case{0.0f, 0.0f, true}, Case{0.0f, 239.5f, true},
                   Case{0.0f, 240.0f, false}, Case{5.0f, -0.1f, false},
                   Case{319.0f, 239.0f, true}, Case{NAN, 10.0f, false},
                   Case{10.0f, NAN, false}}) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        sprite.x = c.x;
        sprite.y = c.y;
        EXPECT_EQ(sprite.is_on_screen(), c.on);
        // NAN isn't equal to itself, so the mapping can't be checked this way for it.
        if (!std::isnan(c.x)) {
            EXPECT_EQ(sprite.screen_x, c.x);
        }
    }
}

TEST_F(Motion, OnScreenMapsWithTheViewFirst)
{
    KoSprite sprite(dot.c_str(), 1);
    sprite.start_timers(test_clock.now());
    sprite.set_world_position(5, 30);
    // is_on_screen isn't a mere question: it first maps the sprite with the given view and leaves
    // the result in screen_x and screen_y, where drawing picks it up. Here 5 - 10 = -5, so the
    // sprite is off to the left.
    EXPECT_FALSE(sprite.is_on_screen(10, 0));
    EXPECT_EQ(sprite.screen_x, -5.0f);
    EXPECT_EQ(sprite.screen_y, 30.0f);
    EXPECT_TRUE(sprite.is_on_screen(5, 30));
    EXPECT_EQ(sprite.screen_x, 0.0f);
    EXPECT_EQ(sprite.screen_y, 0.0f);
}

TEST_F(Motion, AnInvisibleSpriteIsNeverOnScreenButIsStillMapped)
{
    KoSprite sprite(dot.c_str(), 1);
    sprite.start_timers(test_clock.now());
    sprite.set_world_position(50, 60);
    sprite.make_invisible();
    // Invisibility doesn't cut the mapping short, so a false answer still leaves the screen
    // position up to date: 50 - 10 and 60 - 20 are both 40.
    EXPECT_FALSE(sprite.is_on_screen(10, 20));
    EXPECT_EQ(sprite.screen_x, 40.0f);
    EXPECT_EQ(sprite.screen_y, 40.0f);
    EXPECT_FALSE(sprite.is_on_screen());
    EXPECT_EQ(sprite.screen_x, 50.0f);
}

TEST_F(Motion, MappingSubtractsTheView)
{
    KoSprite sprite(dot.c_str(), 1);
    sprite.start_timers(test_clock.now());
    sprite.set_world_position(100, 50);
    sprite.map_world_to_screen(30, -20);
    EXPECT_EQ(sprite.screen_x, 70.0f);
    EXPECT_EQ(sprite.screen_y, 70.0f);
    sprite.map_world_to_screen();
    EXPECT_EQ(sprite.screen_x, 100.0f);
    EXPECT_EQ(sprite.screen_y, 50.0f);
    update_everything(sprite, 40, 10);
    EXPECT_EQ(sprite.screen_x, 60.0f);
    EXPECT_EQ(sprite.screen_y, 40.0f);
    EXPECT_EQ(at(60, 40), shown(colours::red));
}

// This is where a sprite differs from a bullet: an invisible bullet is freed by its update, while
// a sprite goes through its timers and mapping and merely isn't drawn.
TEST_F(Motion, UpdatingAnInvisibleSpriteStillMovesAnimatesAndAccelerates)
{
    KoSprite sprite(four.c_str(), 4);
    sprite.start_timers(test_clock.now());
    sprite.set_world_position(10, 10);
    sprite.set_velocities(2.0f, 0.0f);
    sprite.set_accelerations(1.0f, 0.0f);
    sprite.set_auto_move(10);
    sprite.set_auto_animate(10);
    sprite.set_auto_accelerate(10);
    sprite.make_invisible();
    std::vector<Uint8> before = snapshot(video());
    test_clock.advance(11);
    update_everything(sprite);
    EXPECT_EQ(sprite.x, 12.0f);
    EXPECT_EQ(sprite.get_currentFrame(), 1u);
    EXPECT_EQ(sprite.x_velocity, 3.0f);
    EXPECT_EQ(sprite.screen_x, 12.0f);
    EXPECT_EQ(snapshot(video()), before);
}

TEST_F(Motion, DrawUsesTheLastMappingNotTheWorldPosition)
{
    KoSprite sprite(dot.c_str(), 1);
    sprite.start_timers(test_clock.now());
    sprite.set_world_position(20, 20);
    sprite.map_world_to_screen();
    // set_world_position leaves the screen position at (20, 20) until something maps it again,
    // which the update below does before drawing.
    sprite.set_world_position(7, 9);
    sprite.draw();
    EXPECT_EQ(at(20, 20), shown(colours::red));
    EXPECT_EQ(at(7, 9), shown(colours::background));
    clear();
    update_everything(sprite);
    EXPECT_EQ(at(7, 9), shown(colours::red));
    EXPECT_EQ(at(20, 20), shown(colours::background));
}

TEST_F(Motion, StoppingATimerKeepsPositionAndVelocity)
{
    KoSprite sprite(dot.c_str(), 1);
    sprite.start_timers(test_clock.now());
    sprite.set_velocities(1.0f, 1.0f);
    sprite.set_accelerations(1.0f, 1.0f);
    sprite.set_auto_move(5);
    sprite.set_auto_accelerate(5);
    test_clock.advance(6);
    update_everything(sprite);
    // By now one step has been taken: x is 1 and the velocity 2. If an interval of 0 didn't stop
    // the timers, the next update would take x to 3.
    sprite.set_auto_move(0);
    sprite.set_auto_accelerate(0);
    test_clock.advance(1000);
    update_everything(sprite);
    EXPECT_EQ(sprite.x, 1.0f);
    EXPECT_EQ(sprite.x_velocity, 2.0f);
}

} // namespace
