// Passes at 200 a second of game time, pictures at the display's rate: with
// a flip that takes 16 ms the game keeps its speed, a presented picture is
// the one every-pass play shows at that game time, and after a stall the
// passes per picture stay bounded.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "Clock.h"
#include "DemoSession.h"
#include "DisplayRatePacing.h"
#include "GameLoop.h"
#include "StandInFlip.h"
#include "SteppedPacing.h"

namespace {

const double display_hz = 60;
const Uint32 start_ticks = 1000;

// The pacing alone, turn by turn, with a flip of flip_ms after each picture.
struct TurnLog {
    std::vector<int> passes;        // per turn
    std::vector<Uint32> game_times; // per pass
    int pictures = 0;
};

TurnLog run_pacing(Uint32 flip_ms, Uint32 wall_ms)
{
    Clock::set(start_ticks);
    DisplayRatePacing pacing(display_hz);
    TurnLog log;
    while (Clock::wall() - start_ticks < wall_ms) {
        int count = pacing.passes_due();
        log.passes.push_back(count);
        for (int index = 0; index < count; ++index) {
            bool presented = pacing.begin_pass(index, count);
            log.game_times.push_back(Clock::ticks());
            if (presented) {
                ++log.pictures;
                Clock::advance(flip_ms);
            }
        }
        pacing.end_turn();
    }
    return log;
}

TEST(DisplayRatePacingTest, PassesKeepTheirGameTimeAndPicturesComeOncePerRefresh)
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
            EXPECT_LE(count, DisplayRatePacing::most_passes_per_picture);
    }
}

// A display far too slow for the game: every picture brings the most passes
// it may, and the game slows down rather than falling ever further behind.
TEST(DisplayRatePacingTest, AfterAStallThePassesPerPictureStayBounded)
{
    TurnLog log = run_pacing(200, 2000);
    ASSERT_GE(log.passes.size(), 9u);
    for (size_t turn = 1; turn < log.passes.size(); ++turn)
        EXPECT_EQ(log.passes[turn], DisplayRatePacing::most_passes_per_picture) << turn;
    for (size_t pass = 1; pass < log.game_times.size(); ++pass)
        EXPECT_GE(log.game_times[pass] - log.game_times[pass - 1], designed_pass_ms);
}

// The real game on a display whose flip takes flip_ms.
class GameOnDisplay {
public:
    explicit GameOnDisplay(Uint32 flip_ms) : flip(flip_ms), game(flip)
    {
        if (chdir(VANTRELLE_DATA_DIR) != 0)
            throw std::runtime_error("no data folder");
        Clock::set(start_ticks);
        if (!game.start_up(32))
            throw std::runtime_error("the game did not start");
    }
    ~GameOnDisplay() { game.shut_down(); }

    void press(SDLKey key)
    {
        SDL_Event event;
        SDL_memset(&event, 0, sizeof event);
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }

    // Turns of the loop for this long on the wall clock.
    void play(Pacing& pacing, PassHooks* hooks, Uint32 wall_ms)
    {
        GameLoop loop(game, pacing, hooks);
        Uint32 start = Clock::wall();
        while (Clock::wall() - start < wall_ms)
            loop.turn();
    }

    StandInFlip flip;
    Game game;
};

TEST(DisplayRateGameTest, WithASlowFlipTheHandMovesTwoHundredPixelsASecond)
{
    GameOnDisplay display(16);
    DisplayRatePacing pacing(display_hz);
    const unsigned leftmost = 20;
    display.game.state.hand_x = leftmost;
    display.press(SDLK_RIGHT);
    Uint32 start = Clock::wall();
    display.play(pacing, nullptr, 1200);
    double seconds = (Clock::wall() - start) / 1000.0;
    double speed = (display.game.state.hand_x - leftmost) / seconds;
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
    display.press(SDLK_SPACE);
    DisplayRatePacing pacing(display_hz);
    GameLoop loop(display.game, pacing);
    Uint32 thrown = Clock::wall();
    loop.turn();
    EXPECT_TRUE(display.game.scene.bulb_magazine->get(0)->active);
    while (display.game.scene.bulb_magazine->get(0)->active && Clock::wall() - thrown < 10000)
        loop.turn();
    return Clock::wall() - thrown;
}

TEST(DisplayRateGameTest, WithASlowFlipAThrowsFlightLastsAsLong)
{
    Uint32 fast = flight_ms(0);
    Uint32 slow = flight_ms(16);
    std::printf("a throw at meter frame 12 flies %u ms with a fast flip, %u ms with a 16 ms flip\n", fast, slow);
    EXPECT_GT(fast, 1000u);
    EXPECT_NEAR(double(slow), double(fast), 1000.0 / display_hz + 1);
}

// The demo player plays the same game under both pacings; every picture the
// display shows is the one every-pass play shows at that game time.
TEST(DisplayRateGameTest, PresentedPicturesAreThoseOfEveryPassPlay)
{
    std::map<Uint32, std::uint64_t> every_pass;
    {
        GameOnDisplay display(0);
        DemoSession session(display.game, "", nullptr);
        SteppedPacing pacing(1000.0 / designed_pass_ms);
        display.play(pacing, &session, 8000);
        every_pass = display.flip.pictures();
    }
    GameOnDisplay display(16);
    DemoSession session(display.game, "", nullptr);
    DisplayRatePacing pacing(display_hz);
    display.play(pacing, &session, 8000);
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
    DemoSession session(display.game, "", nullptr);
    DisplayRatePacing pacing(display_hz);
    GameLoop(display.game, pacing, &session).run_until_done();
    EXPECT_TRUE(session.won()) << session.player().throws() << " throws";
    EXPECT_EQ(session.player().throws() - session.player().misses(), layout::socket_count);
}

} // namespace
