// Passes at 200 a second of game time, pictures at the display's rate: with
// a flip that takes 16 ms the game keeps its speed, a presented picture is
// the one every-pass play shows at that game time, and after a stall the
// passes per picture stay bounded.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "DemoSession.h"
#include "GameDriver.h"
#include "GameLoop.h"
#include "StandInFlip.h"

namespace {

const double display_hz = 60;
const Uint32 start_ticks = 1000;

// The loop's pacing and wait alone, turn by turn, no pass run, with a flip
// of flip_ms after each picture.
struct TurnLog {
    std::vector<int> passes;        // per turn
    std::vector<Uint32> game_times; // per pass
    int pictures = 0;
};

TurnLog run_pacing(Uint32 flip_ms, Uint32 wall_ms)
{
    Clock clock = Clock::stepped(start_ticks);
    ScreenPresenter presenter;
    GameDriver driver(32, clock, presenter);
    GameLoop pacing = driver.loop();
    TurnLog log;
    while (clock.now() - start_ticks < wall_ms) {
        Uint32 turn_start = clock.now();
        int count = pacing.passes_due(turn_start);
        log.passes.push_back(count);
        for (int index = 0; index < count; ++index) {
            PlannedPass pass = pacing.begin_pass(index, count);
            log.game_times.push_back(pass.ticks);
            if (pass.presented) {
                ++log.pictures;
                clock.advance(flip_ms);
            }
        }
        pacing.wait_after(turn_start, clock, display_hz);
    }
    return log;
}

TEST(DisplayPacingTest, PassesKeepTheirGameTimeAndPicturesComeOncePerRefresh)
{
    struct Case {
        Uint32 flip_ms;
        int passes, pictures;
    };
    // One second each: 200 passes; a picture per refresh, or per flip when
    // the flip takes longer.
    const Case cases[] = {{0, 200, 60}, {16, 200, 60}, {30, 200, 34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flip_ms);
        TurnLog log = run_pacing(c.flip_ms, 1000);
        EXPECT_NEAR(double(log.game_times.size()), c.passes, 4);
        EXPECT_NEAR(log.pictures, c.pictures, 2);
        for (size_t pass = 0; pass < log.game_times.size(); ++pass)
            ASSERT_EQ(log.game_times[pass], start_ticks + pass * designed_pass_ms) << pass;
        for (int count : log.passes)
            EXPECT_LE(count, GameLoop::most_passes_per_picture);
    }
}

// A display far too slow for the game: every picture brings the most passes
// it may, and the game slows down rather than falling ever further behind.
TEST(DisplayPacingTest, AfterAStallThePassesPerPictureStayBounded)
{
    TurnLog log = run_pacing(200, 2000);
    ASSERT_GE(log.passes.size(), 9u);
    for (size_t turn = 1; turn < log.passes.size(); ++turn)
        EXPECT_EQ(log.passes[turn], GameLoop::most_passes_per_picture) << turn;
    for (size_t pass = 1; pass < log.game_times.size(); ++pass)
        EXPECT_GE(log.game_times[pass] - log.game_times[pass - 1], designed_pass_ms);
}

// The real game on a display whose flip takes flip_ms.
class GameOnDisplay {
public:
    explicit GameOnDisplay(Uint32 flip_ms) : flip(clock, flip_ms), driver(32, clock, flip) {}

    // Turns of the loop for this long on the clock, each followed by a wait
    // for a display of `refresh_hz`; the stand-in flip learns each pass's
    // game time after `session` has looked, if there is one.
    void play(double refresh_hz, DemoSession* session, Uint32 wall_ms)
    {
        Watchers watchers{session, flip};
        GameLoop loop = driver.loop(&watchers);
        Uint32 start = clock.now();
        while (clock.now() - start < wall_ms)
            loop.turn_and_wait(clock, refresh_hz);
    }

    Clock clock = Clock::stepped(start_ticks);
    StandInFlip flip;
    GameDriver driver;
    Game& game = driver.game;

private:
    // The session, if any, then the flip, after every pass.
    struct Watchers : public PassWatcher {
        Watchers(DemoSession* session, StandInFlip& flip) : session(session), flip(flip) {}
        void after_pass(Uint32 now) override
        {
            if (session)
                session->after_pass(now);
            flip.after_pass(now);
        }
        DemoSession* session;
        StandInFlip& flip;
    };
};

TEST(DisplayRateGameTest, WithASlowFlipTheHandMovesTwoHundredPixelsASecond)
{
    GameOnDisplay display(16);
    const unsigned leftmost = layout::hand_lowest_x;
    display.game.hand_x = leftmost;
    display.driver.press_key(SDLK_RIGHT);
    Uint32 start = display.clock.now();
    display.play(display_hz, nullptr, 1200);
    double seconds = (display.clock.now() - start) / 1000.0;
    double speed = (display.game.hand_x - leftmost) / seconds;
    double pictures_per_second = display.flip.pictures().size() / seconds;
    std::printf("16 ms flip: the hand moves %.1f pixels a second, %.1f pictures a second\n", speed,
                pictures_per_second);
    EXPECT_NEAR(speed, 200.0, 10.0);
    EXPECT_NEAR(pictures_per_second, display_hz, 3);
}

// From the pass of the throw to the pass that finds the bulb gone, on the wall clock.
Uint32 flight_ms(Uint32 flip_ms)
{
    GameOnDisplay display(flip_ms);
    display.game.scene.power_meter->set_currentFrame(12);
    display.driver.press_key(SDLK_SPACE);
    GameLoop loop = display.driver.loop(&display.flip);
    Uint32 thrown = display.clock.now();
    loop.turn_and_wait(display.clock, display_hz);
    EXPECT_TRUE(display.driver.thrown_bulb()->active);
    while (display.driver.thrown_bulb()->active && display.clock.now() - thrown < 10000)
        loop.turn_and_wait(display.clock, display_hz);
    return display.clock.now() - thrown;
}

TEST(DisplayRateGameTest, WithASlowFlipAThrowsFlightLastsAsLong)
{
    Uint32 fast = flight_ms(0);
    Uint32 slow = flight_ms(16);
    std::printf("a throw at meter frame 12 flies %u ms with a fast flip, %u ms with a 16 ms flip\n", fast, slow);
    EXPECT_GT(fast, 1000u);
    EXPECT_NEAR(double(slow), double(fast), 1000.0 / display_hz + 1);
}

// The demo player plays the same game with every pass shown and with a
// slow display; every picture the display shows is the one every-pass play
// shows at that game time.
TEST(DisplayRateGameTest, PresentedPicturesAreThoseOfEveryPassPlay)
{
    std::map<Uint32, std::uint64_t> every_pass;
    {
        GameOnDisplay display(0);
        DemoSession session(display.game, display.driver.screen, display.driver.edge, "", nullptr);
        display.play(1000.0 / designed_pass_ms, &session, 8000);
        every_pass = display.flip.pictures();
    }
    GameOnDisplay display(16);
    DemoSession session(display.game, display.driver.screen, display.driver.edge, "", nullptr);
    display.play(display_hz, &session, 8000);
    ASSERT_GT(display.flip.pictures().size(), 400u);
    EXPECT_GE(session.player().throws(), 2);
    for (const auto& [game_time, picture] : display.flip.pictures()) {
        ASSERT_EQ(every_pass.count(game_time), 1u) << game_time;
        EXPECT_EQ(picture, every_pass.at(game_time)) << "game time " << game_time;
    }
}

// The attract mode still wins, its passes paced by game time and its
// pictures by a slow display.
TEST(DisplayRateGameTest, TheDemoPlayerWinsWithASlowFlip)
{
    GameOnDisplay display(16);
    DemoSession session(display.game, display.driver.screen, display.driver.edge, "", nullptr);
    display.driver.run_until_done(&session, display_hz);
    EXPECT_TRUE(session.won()) << session.player().throws() << " throws";
    EXPECT_EQ(session.player().throws() - session.player().misses(), layout::socket_count);
}

} // namespace
