// Every socket on the tree can be filled: a bulb thrown straight up from
// under it, at some power-meter frame, is taken by that socket. The flight
// is the game's own (its bulb, sockets and timers, a pass at a time on the
// stepped clock); the figures are printed for 60, 200 and 1000 passes a second.
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "Clock.h"
#include "Game.h"
#include "Scene.h"
#include "TestScreen.h"

namespace {

const int meter_frames = layout::meter_picture.frames;
const KoView screen_view{0, 0, layout::screen_width, layout::screen_height};

// How the clock moves between passes at a given rate of passes a second.
struct PassRate {
    const char* name;
    std::vector<Uint32> steps;  // milliseconds, repeated
};

const PassRate rates[] = {
    {"60 passes/s", {17, 17, 16}},
    {"200 passes/s", {5}},
    {"1000 passes/s", {1}},
};

class Playability : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(chdir(VANTRELLE_DATA_DIR), 0);
        ASSERT_EQ(scene.build(), nullptr) << SDL_GetError();
        scene.bulb_magazine->start_timers(clock.now());
    }

    // The socket that takes a bulb thrown with the hand at hand_x while the
    // meter shows `frame`, or -1 when the bulb falls off the screen.
    int socket_taking(int hand_x, int frame, const PassRate& rate)
    {
        for (auto& socket : scene.sockets)
            socket->filled = false;
        clock.advance(1000);  // the bulb has lain still since its last flight
        KoBullet* bulb = scene.bulb_magazine->allocate_a_bullet(clock.now());
        if (!bulb)
            return -2;
        bulb->set_world_position(hand_x + layout::held_bulb_offset.x, layout::hand_place.y + layout::held_bulb_offset.y);
        Game::launch_bulb(*bulb, Uint32(frame));
        for (size_t pass = 0; pass < 100000; ++pass) {
            if (pass > 0)
                clock.advance(rate.steps[pass % rate.steps.size()]);
            bulb->update(clock.now(), screen_view);
            if (!bulb->active)
                return -1;
            for (int i = 0; i < layout::socket_count; ++i)
                if (scene.sockets[i]->try_to_insert(bulb)) {
                    bulb->active = false;
                    return i;
                }
        }
        return -3;
    }

    // The meter frames at which a bulb thrown from under the socket's
    // middle goes into it.
    std::vector<int> frames_filling(int socket, const PassRate& rate)
    {
        const layout::Place& place = layout::socket_places[socket];
        int bulb_x = place.x + (scene.sockets[socket]->get_width() - scene.held_bulb->get_width()) / 2;
        std::vector<int> frames;
        for (int frame = 0; frame < meter_frames; ++frame)
            if (socket_taking(bulb_x - layout::held_bulb_offset.x, frame, rate) == socket)
                frames.push_back(frame);
        return frames;
    }

    TestScreen screen;
    Scene scene;
    Clock clock = Clock::stepped(1000);
};

TEST_F(Playability, EverySocketTakesABulbAtSomeMeterFrameAtEachPassRate)
{
    for (const PassRate& rate : rates) {
        std::string figures;
        for (int socket = 0; socket < layout::socket_count; ++socket) {
            std::vector<int> frames = frames_filling(socket, rate);
            EXPECT_FALSE(frames.empty()) << "socket " << socket + 1 << " at " << rate.name;
            figures += " " + std::to_string(frames.size());
            if (!frames.empty())
                figures += "(" + std::to_string(frames.front()) + "-" + std::to_string(frames.back()) + ")";
        }
        std::printf("meter frames filling sockets 1-7 at %s:%s\n", rate.name, figures.c_str());
    }
}

TEST_F(Playability, ABulbOnASocketsEdgeOrPassingFastIsNotTaken)
{
    const PassRate& rate = rates[1];
    const int socket = 5;
    const layout::Place& place = layout::socket_places[socket];
    int centred = place.x + (scene.sockets[socket]->get_width() - scene.held_bulb->get_width()) / 2;
    for (int frame = 0; frame < meter_frames; ++frame)
        EXPECT_NE(socket_taking(place.x - layout::held_bulb_offset.x, frame, rate), socket) << "left edge, frame " << frame;
    // At full power the bulb rises far past the socket and comes back down
    // through it too fast.
    EXPECT_NE(socket_taking(centred - layout::held_bulb_offset.x, meter_frames - 1, rate), socket);
}

} // namespace
