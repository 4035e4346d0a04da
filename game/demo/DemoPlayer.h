// The attract mode's player: it plays the real game with the inputs a
// player has, one press or release per pass at most. It walks the hand under the
// first empty socket, waits for a suitable power-meter frame, throws, and
// learns from every flight how high each meter frame throws, so that it
// fills the tree at any pass rate.
#ifndef DEMO_PLAYER_H
#define DEMO_PLAYER_H

#include <cstdio>

#include <SDL.h>

#include "Game.h"
#include "InputQueue.h"
#include "PassWatcher.h"

class DemoPlayer : public PassWatcher {
public:
    static constexpr int meter_frames = layout::meter_picture.frames;

    // Plays into `inputs`; writes a line about every throw to `log`,
    // unless it is null.
    DemoPlayer(Game& game, InputQueue& inputs, FILE* log);

    // Before a pass (the input edge asks): presses or lets go of the one
    // control this pass needs, if any.
    void before_pass(Uint32 now);
    // After a pass: follows the thrown bulb and notes how its flight ended.
    void after_pass(Uint32 now) override;

    int throws() const { return throw_count; }
    int misses() const { return miss_count; }

private:
    int target_socket() const;
    unsigned hand_x_under(int socket) const;
    int frame_for(int socket) const;
    int estimated_frame(float wanted_peak) const;
    float wanted_peak(int socket) const;
    bool peak_fits(int socket, float peak) const;
    void walk_hand_to(unsigned hand_x);
    void throw_bulb(int socket, int frame);
    void end_of_flight(Uint32 now);

    Game& game;
    InputQueue& inputs;
    FILE* log;
    bool space_held = false;
    bool throw_asked = false;   // Space went down; the flight starts in that pass
    bool in_flight = false;
    int flight_socket = -1;
    int flight_frame = 0;
    int bulbs_before_flight = 0;
    float flight_peak = 0;
    // The highest point (smallest y) a throw at each meter frame has reached,
    // and whether it is known yet.
    float peak_of_frame[meter_frames];
    bool peak_known[meter_frames];
    // For each socket, the meter frames that have already missed it.
    Uint32 missed_frames[layout::socket_count];
    int throw_count = 0;
    int miss_count = 0;
};

#endif
