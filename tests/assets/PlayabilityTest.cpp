// Every socket on the tree can be filled: a bulb thrown straight up from
// under it, at some power-meter frame, is taken by that socket. The flight
// is the game's own (its bulb, sockets and timers, a pass at a time on the
// fake clock); the figures are printed for 60, 200 and 1000 passes a second.
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "FakeClock.h"
#include "Scene.h"
#include "TestScreen.h"

namespace {

// The throw as the game makes it.
const int hand_y = 215;
const int held_bulb_offset_x = 6, held_bulb_offset_y = 9;
const float launch_speed = -3.9f, launch_speed_per_meter_frame = -0.153f;
const Uint32 bulb_move_interval = 20, bulb_gravity_interval = 100;
const float bulb_gravity = 0.53f;
const int meter_frames = 26;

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
    }

    // The socket that takes a bulb thrown with the hand at hand_x while the
    // meter shows `frame`, or -1 when the bulb falls off the screen.
    int socket_taking(int hand_x, int frame, const PassRate& rate)
    {
        for (auto& socket : scene.sockets)
            socket->filled = false;
        FakeClock::advance(1000);  // the bulb has lain still since its last flight
        KoBullet* bulb = scene.bulb_magazine->allocate_a_bullet();
        if (!bulb)
            return -2;
        bulb->set_world_position(hand_x + held_bulb_offset_x, hand_y + held_bulb_offset_y);
        bulb->set_velocities(0.0f, float(frame) * launch_speed_per_meter_frame + launch_speed);
        bulb->set_auto_move(bulb_move_interval);
        bulb->set_accelerations(0.0f, bulb_gravity);
        bulb->set_auto_accelerate(bulb_gravity_interval);
        for (size_t pass = 0; pass < 100000; ++pass) {
            if (pass > 0)
                FakeClock::advance(rate.steps[pass % rate.steps.size()]);
            bulb->update_everything();
            if (!bulb->active)
                return -1;
            for (int i = 0; i < Scene::socket_count; ++i)
                if (scene.sockets[i]->check_bulb_insertion(bulb)) {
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
        const SDL_Rect& place = Scene::socket_places[socket];
        int bulb_x = place.x + (scene.sockets[socket]->get_width() - scene.held_bulb->get_width()) / 2;
        std::vector<int> frames;
        for (int frame = 0; frame < meter_frames; ++frame)
            if (socket_taking(bulb_x - held_bulb_offset_x, frame, rate) == socket)
                frames.push_back(frame);
        return frames;
    }

    TestScreen screen;
    Scene scene;
};

TEST_F(Playability, EverySocketTakesABulbAtSomeMeterFrameAtEachPassRate)
{
    for (const PassRate& rate : rates) {
        std::string figures;
        for (int socket = 0; socket < Scene::socket_count; ++socket) {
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
    const SDL_Rect& place = Scene::socket_places[socket];
    int centred = place.x + (scene.sockets[socket]->get_width() - scene.held_bulb->get_width()) / 2;
    for (int frame = 0; frame < meter_frames; ++frame)
        EXPECT_NE(socket_taking(place.x - held_bulb_offset_x, frame, rate), socket) << "left edge, frame " << frame;
    // At full power the bulb rises far past the socket and comes back down
    // through it too fast.
    EXPECT_NE(socket_taking(centred - held_bulb_offset_x, meter_frames - 1, rate), socket);
}

} // namespace
