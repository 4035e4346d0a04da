// Animation: counted and endless animations, the stack of saved
// animations, auto-destruct, ranges and hand-driven steps.
#include <vector>

#include "KoSprite.h"
#include "ToolkitFixtures.h"

namespace {

// Helpers shared by the tests below: they build a sheet, step a sprite by its timer and compare
// whole animation states at once.
class Animation : public ScreenTest {
protected:
    // A sheet of `frames` one-pixel frames.
    std::string sheet(Uint32 frames)
    {
        // Naming the file after its frame count keeps sheets of different lengths apart in the
        // folder.
        return Picture(int(frames), 1, colours::red).save(dir, std::to_string(frames) + ".bmp");
    }

    // Moves the clock on by one more than `interval` `steps` times, calls
    // auto_animate each time and records the frame shown after each; a
    // running timer must stamp every call with the tick count it read.
    static std::vector<Uint32> timed_steps(KoSprite& sprite, Uint32 interval, int steps)
    {
        std::vector<Uint32> shown;
        for (int i = 0; i < steps; ++i) {
            // Read before the step, because the step that ends an animation may set the interval
            // to 0 and yet must stamp its tick count.
            bool running = sprite.auto_animate_interval != 0;
            Uint32 stamp = sprite.last_animate_ticks;
            // One more than the interval makes a step due whether the timer compares with "more
            // than" or "at least".
            test_clock.advance(interval + 1);
            sprite.auto_animate(test_clock.now());
            EXPECT_EQ(sprite.last_animate_ticks, running ? test_clock.now() : stamp);
            shown.push_back(sprite.get_currentFrame());
        }
        return shown;
    }

    // Takes the fields in the order that current() fills them: {0, 0, 3, false, 2, 100} is frame 0
    // of the range 0 to 3, counted, with two loops left, at an interval of 100.
    static void expect_state(const KoAnimationState& state, KoAnimationState expected)
    {
        EXPECT_EQ(state.frame, expected.frame);
        EXPECT_EQ(state.first_frame, expected.first_frame);
        EXPECT_EQ(state.last_frame, expected.last_frame);
        EXPECT_EQ(state.loop_forever, expected.loop_forever);
        EXPECT_EQ(state.loops_left, expected.loops_left);
        EXPECT_EQ(state.interval, expected.interval);
    }

    // The current animation, in the shape of a saved one.
    static KoAnimationState current(const KoSprite& sprite)
    {
        return KoAnimationState{sprite.current_frame, sprite.first_frame, sprite.last_frame,
                                sprite.loop_forever,  sprite.loops_left,  sprite.auto_animate_interval};
    }
};

TEST_F(Animation, ACountedAnimationReturnsToTheStillState)
{
    KoSprite sprite(sheet(4).c_str(), 4);
    sprite.start_timers(test_clock.now());
    sprite.set_auto_animate(100, 2);
    EXPECT_EQ(sprite.animation_stack_top, 1);
    // Entry 0 holds the still state to return to, and the counted animation lies above it.
    expect_state(sprite.animation_stack[1], {0, 0, 3, false, 2, 100});
    // Two loops of four frames take eight steps. Seven leave the second loop at its last frame;
    // the eighth, checked apart, wraps to 0, ends the animation and brings the still state back
    // from entry 0.
    EXPECT_EQ(timed_steps(sprite, 100, 7), (std::vector<Uint32>{1, 2, 3, 0, 1, 2, 3}));
    EXPECT_EQ(timed_steps(sprite, 100, 1), (std::vector<Uint32>{0}));
    expect_state(current(sprite), {0, 0, 3, false, 0, 0});
    EXPECT_EQ(sprite.animation_stack_top, 0);
    EXPECT_EQ(sprite.current_surface, sprite.frames[0]);
    // Still: no more automatic steps.
    EXPECT_EQ(timed_steps(sprite, 1000, 3), (std::vector<Uint32>{0, 0, 0}));
}

// The timer was stamped at 1000 and the clock stands at 1251 when the animation starts. As the old
// stamp stays, 251 ticks have already gone by and the first call takes a step; a fresh stamp would
// have left frame 0 showing.
TEST_F(Animation, StartingAnAnimationDoesNotResetItsTimer)
{
    KoSprite sprite(sheet(4).c_str(), 4);
    sprite.start_timers(test_clock.now());
    test_clock.move_to(1000 + 251);
    sprite.set_auto_animate(250);
    EXPECT_EQ(sprite.last_animate_ticks, 1000u);
    sprite.auto_animate(test_clock.now());
    EXPECT_EQ(sprite.get_currentFrame(), 1u);
}

TEST_F(Animation, AnEndlessAnimationReplacesTheWholeStack)
{
    KoSprite sprite(sheet(4).c_str(), 4);
    sprite.start_timers(test_clock.now());
    // With a loop count an animation is stacked on those before it; without one, as further down,
    // it is endless and becomes entry 0 with nothing above it.
    sprite.set_auto_animate(50, 3);
    sprite.set_auto_animate(60, 1);
    EXPECT_EQ(sprite.animation_stack_top, 2);
    sprite.set_auto_animate(100);
    EXPECT_EQ(sprite.animation_stack_top, 0);
    expect_state(sprite.animation_stack[0], {0, 0, 3, true, 0, 100});
    // Nine steps through four frames wrap twice and end at frame 1, with no loop count to run out.
    EXPECT_EQ(timed_steps(sprite, 100, 9), (std::vector<Uint32>{1, 2, 3, 0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(sprite.animation_stack_top, 0);
    sprite.set_auto_animate(0); // endless and still
    EXPECT_EQ(sprite.animation_stack_top, 0);
    // The still animation keeps the frame it was stopped at, here 1, and does not go back to the
    // start of the range.
    EXPECT_EQ(timed_steps(sprite, 100, 2), (std::vector<Uint32>{1, 1}));
}

// Four counted animations in a row: the fourth overwrites the third, and
// when it ends the second starts again from its own start.
TEST_F(Animation, AFullStackOverwritesItsTopEntry)
{
    KoSprite sprite(sheet(6).c_str(), 6);
    sprite.start_timers(test_clock.now());
    // Each animation gets a range of its own, so that the frame shown tells which of them is
    // running.
    sprite.set_animation_subset(0, 0);
    sprite.set_auto_animate(10, 1);
    sprite.set_animation_subset(1, 2);
    sprite.set_auto_animate(20, 2);
    sprite.animate(); // the second gets under way before the third starts
    EXPECT_EQ(sprite.get_currentFrame(), 2u);
    sprite.set_animation_subset(3, 3);
    sprite.set_auto_animate(30, 1);
    EXPECT_EQ(sprite.animation_stack_top, 3);
    sprite.set_animation_subset(4, 5);
    sprite.set_auto_animate(40, 1);
    // Entry 3 is the highest, so the top stays there: the animation of frame 3 is lost and that of
    // frames 4 and 5 takes its entry.
    EXPECT_EQ(sprite.animation_stack_top, 3);
    expect_state(sprite.animation_stack[0], {0, 0, 5, false, 0, 0});
    expect_state(sprite.animation_stack[1], {0, 0, 0, false, 1, 10});
    // The entry still says frame 1 and two loops although the sprite had moved on to frame 2: it
    // was saved at the start and is not updated by steps.
    expect_state(sprite.animation_stack[2], {1, 1, 2, false, 2, 20});
    expect_state(sprite.animation_stack[3], {4, 4, 5, false, 1, 40});

    struct Step {
        Uint32 frame;
        Sint32 top;
        Uint32 interval;
    };
    // The steps are taken by hand, so the clock plays no part. The second animation runs its two
    // loops in full, 1 2 1 2, before the next step drops to the first, whose single frame and
    // single loop end one step later.
    const Step steps[] = {
        {5, 3, 40},
        {1, 2, 20}, // fourth ends: the second again, from its start
        {2, 2, 20}, {1, 2, 20}, {2, 2, 20},
        {0, 1, 10}, // second ends: the first
        {0, 0, 0},  // first ends: the still state
    };
    for (const Step& step : steps) {
        sprite.animate();
        EXPECT_EQ(sprite.get_currentFrame(), step.frame);
        EXPECT_EQ(sprite.animation_stack_top, step.top);
        EXPECT_EQ(sprite.auto_animate_interval, step.interval);
    }
    expect_state(current(sprite), {0, 0, 5, false, 0, 0});
}

TEST_F(Animation, PushAndPopByHand)
{
    KoSprite sprite(sheet(4).c_str(), 4);
    sprite.start_timers(test_clock.now());
    // Empty is a top of -1, one below the still state's entry 0.
    sprite.clear_animation_stack();
    EXPECT_EQ(sprite.animation_stack_top, -1);
    sprite.pop_animation_stack(); // empty: nothing changes
    EXPECT_EQ(sprite.animation_stack_top, -1);
    expect_state(current(sprite), {0, 0, 3, false, 0, 0});
    sprite.set_currentFrame(2);
    sprite.push_animation_stack();
    EXPECT_EQ(sprite.animation_stack_top, 0);
    sprite.set_animation_subset(1, 1);
    sprite.push_animation_stack();
    EXPECT_EQ(sprite.animation_stack_top, 1);
    // A pop drops the top entry and restores the one beneath it: entry 1, with the range 1 to 1,
    // goes, and frame 2 of 0 to 3 comes back from entry 0.
    sprite.pop_animation_stack();
    expect_state(current(sprite), {2, 0, 3, false, 0, 0});
    sprite.pop_animation_stack(); // down to empty: nothing restored
    EXPECT_EQ(sprite.animation_stack_top, -1);
    expect_state(current(sprite), {2, 0, 3, false, 0, 0});
}

// One call of set_auto_destruct and what it must show. The starting frame is not in shown, since
// it is there before the first step; final_frame is what the ending step leaves behind.
struct DestructCase {
    Uint32 first, last;
    std::vector<Uint32> shown; // frames shown while running
    Uint32 final_frame;
};

TEST_F(Animation, AutoDestructPlaysOnceThenHidesAndStops)
{
    // On a sheet of frames 0 to 5, the range 2 to 4 starts at 2, steps to 3 and 4, and the next
    // step moves to 5 and hides the sprite. The range 0 to 0 has no step in between: its first one
    // already ends at 1.
    const DestructCase cases[] = {
        {2, 4, {3, 4}, 5},
        {3, 5, {4, 5}, 5}, // ends at the sheet's last frame: stays there
        {0, 0, {}, 1},
        {9, 1, {}, 5},     // clamped to 5..5
    };
    for (const DestructCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
        KoSprite sprite(sheet(6).c_str(), 6);
        sprite.start_timers(test_clock.now());
        // Hidden, with both movement timers running, so that the checks can tell that the call
        // shows the sprite and that the end stops the timers.
        sprite.make_invisible();
        sprite.set_velocities(1.0f, 1.0f);
        sprite.set_auto_move(20);
        sprite.set_auto_accelerate(30);
        sprite.set_auto_destruct(c.first, c.last, 50);
        EXPECT_TRUE(sprite.visible);
        EXPECT_TRUE(sprite.auto_destruct);
        EXPECT_EQ(sprite.animation_stack_top, 0);
        // The expected clamping: first is held to the last frame, 5, then last is raised to first
        // or cut to 5. For 9 and 1 both become 5.
        Uint32 start = c.first < 6 ? c.first : 5;
        expect_state(sprite.animation_stack[0],
                     {start, start, c.last < start ? start : (c.last > 5 ? 5 : c.last), false, 1, 50});
        EXPECT_EQ(sprite.get_currentFrame(), start);

        EXPECT_EQ(timed_steps(sprite, 50, int(c.shown.size())), c.shown);
        EXPECT_TRUE(sprite.visible);
        EXPECT_EQ(timed_steps(sprite, 50, 1), (std::vector<Uint32>{c.final_frame}));
        EXPECT_FALSE(sprite.visible);
        EXPECT_FALSE(sprite.auto_destruct);
        EXPECT_EQ(sprite.auto_move_interval, 0u);
        EXPECT_EQ(sprite.auto_accelerate_interval, 0u);
        EXPECT_EQ(sprite.auto_animate_interval, 0u);
        // Just the timers are stopped; the velocity keeps its value.
        EXPECT_EQ(sprite.x_velocity, 1.0f);
        EXPECT_EQ(sprite.animation_stack_top, 0);
        EXPECT_TRUE(sprite.animation_stack[0].loop_forever);
        EXPECT_EQ(sprite.animation_stack[0].interval, 0u);
        // The saved frame is one past the range even where the sheet has no such frame: for 3 to 5
        // it is 6, while the sprite goes on showing 5.
        EXPECT_EQ(sprite.animation_stack[0].frame, (c.last < start ? start : c.last) + 1);
        EXPECT_EQ(timed_steps(sprite, 50, 2),
                  (std::vector<Uint32>{c.final_frame, c.final_frame}));
    }
}

TEST_F(Animation, AutoDestructCountsLoopsAndTakesZeroAsOne)
{
    struct Case {
        Uint32 loops;
        int visible_steps;
    };
    // A range of two frames gives two steps a loop, the last of which hides the sprite, so it
    // stays visible for 2 * loops - 1 steps: 5 for three loops, 1 for one, and the same for zero.
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{3, 5}}) {
        SCOPED_TRACE(c.loops);
        KoSprite sprite(sheet(4).c_str(), 4);
        sprite.start_timers(test_clock.now());
        sprite.set_auto_destruct(1, 2, 10, c.loops);
        EXPECT_EQ(sprite.loops_left, c.loops == 0 ? 1u : c.loops);
        for (int i = 0; i < c.visible_steps; ++i) {
            sprite.animate();
            EXPECT_TRUE(sprite.visible);
        }
        sprite.animate();
        EXPECT_FALSE(sprite.visible);
        // One past the range 1 to 2, whatever the number of loops.
        EXPECT_EQ(sprite.get_currentFrame(), 3u);
    }
}

TEST_F(Animation, ASecondAutoDestructIsIgnored)
{
    KoSprite sprite(sheet(6).c_str(), 6);
    sprite.start_timers(test_clock.now());
    sprite.set_auto_destruct(2, 4, 50);
    // Hiding the sprite by hand exposes a second call that takes effect, as set_auto_destruct
    // would show it again.
    sprite.make_invisible();
    sprite.set_auto_destruct(0, 1, 10, 3);
    EXPECT_FALSE(sprite.visible);
    expect_state(current(sprite), {2, 2, 4, false, 1, 50});
    EXPECT_EQ(sprite.animation_stack_top, 0);
    expect_state(sprite.animation_stack[0], {2, 2, 4, false, 1, 50});
    // Pushes and pops do nothing meanwhile.
    sprite.push_animation_stack();
    sprite.pop_animation_stack();
    EXPECT_EQ(sprite.animation_stack_top, 0);
    expect_state(current(sprite), {2, 2, 4, false, 1, 50});
}

TEST_F(Animation, SubsetIsClampedAndShowsItsFirstFrame)
{
    struct Case {
        Uint32 first, last, range_first, range_last;
    };
    // The highest frame is 4. First is cut to it, then last is cut to it and raised to at least
    // first: 7 and 2 give 4 to 4, 1 and 99 give 1 to 4, 3 and 1 give 3 to 3.
    for (Case c : {Case{7, 2, 4, 4}, Case{1, 99, 1, 4}, Case{3, 1, 3, 3}, Case{2, 3, 2, 3},
                   Case{0, 4, 0, 4}, Case{5, 5, 4, 4}}) {
        SCOPED_TRACE(std::to_string(c.first) + ", " + std::to_string(c.last));
        KoSprite sprite(sheet(5).c_str(), 5);
        sprite.start_timers(test_clock.now());
        sprite.set_animation_subset(c.first, c.last);
        EXPECT_EQ(sprite.first_frame, c.range_first);
        EXPECT_EQ(sprite.last_frame, c.range_last);
        EXPECT_EQ(sprite.get_currentFrame(), c.range_first);
        EXPECT_EQ(sprite.current_surface, sprite.frames[c.range_first]);
        EXPECT_EQ(sprite.animation_stack_top, 0);
        // Choosing a range changes the current animation and saves nothing: entry 0 keeps the
        // whole sheet.
        EXPECT_EQ(sprite.animation_stack[0].last_frame, 4u);
    }
}

TEST_F(Animation, AnimateByHandCyclesThroughEveryFrame)
{
    KoSprite sprite(sheet(4).c_str(), 4);
    sprite.start_timers(test_clock.now());
    std::vector<Uint32> shown;
    for (int i = 0; i < 9; ++i) {
        sprite.animate();
        shown.push_back(sprite.get_currentFrame());
        EXPECT_EQ(sprite.current_surface, sprite.frames[sprite.get_currentFrame()]);
    }
    EXPECT_EQ(shown, (std::vector<Uint32>{1, 2, 3, 0, 1, 2, 3, 0, 1}));
    // Each wrap takes one from loops_left, which starts at 0 and is unsigned. Nine steps wrap
    // twice, so it runs below zero to 4294967296 - 2, and neither wrap counts as the end of the
    // animation.
    EXPECT_EQ(sprite.loops_left, 4294967294u);
    EXPECT_EQ(sprite.animation_stack_top, 0);
}

TEST_F(Animation, AFrameBelowTheRangeCountsUpIntoIt)
{
    KoSprite sprite(sheet(6).c_str(), 6);
    sprite.start_timers(test_clock.now());
    sprite.set_animation_subset(3, 4);
    // The range has just put frame 3 on show, so this moves the sprite below it without changing
    // the range.
    sprite.set_currentFrame(0);
    sprite.set_auto_animate(10);
    std::vector<Uint32> shown;
    for (int i = 0; i < 6; ++i) {
        sprite.animate();
        shown.push_back(sprite.get_currentFrame());
    }
    // Frames below the range are stepped through one by one, with no jump to its start; the wrap
    // after 4 then goes to 3, not to 0.
    EXPECT_EQ(shown, (std::vector<Uint32>{1, 2, 3, 4, 3, 4}));
}

} // namespace
