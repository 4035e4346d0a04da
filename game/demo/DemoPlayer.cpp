#include "DemoPlayer.h"

#include <cmath>


namespace {

// Before it has seen two throws, the player guesses that each meter frame
// throws this many rows higher.
const float rows_per_meter_frame_guess = 8.0f;
const int first_guess_frame = 13;

int clamp_frame(int frame)
{
    return frame < 0 ? 0 : frame >= DemoPlayer::meter_frames ? DemoPlayer::meter_frames - 1 : frame;
}

} // namespace

DemoPlayer::DemoPlayer(Game& game, InputQueue& inputs, FILE* log)
    : game(game), inputs(inputs), log(log)
{
    for (int frame = 0; frame < meter_frames; ++frame) {
        peak_of_frame[frame] = 0;
        peak_known[frame] = false;
    }
    for (Uint32& missed : missed_frames)
        missed = 0;
}

void DemoPlayer::before_pass(Uint32)
{
    if (space_held) {
        inputs.release(Control::throw_bulb);
        space_held = false;
        return;
    }
    int socket = target_socket();
    if (in_flight || throw_asked || socket < 0)
        return;
    unsigned hand_x = hand_x_under(socket);
    if (game.hand_x != hand_x || game.direction != 0) {
        walk_hand_to(hand_x);
        return;
    }
    int frame = frame_for(socket);
    if (int(game.scene.power_meter->get_currentFrame()) == frame)
        throw_bulb(socket, frame);
}

void DemoPlayer::after_pass(Uint32 now)
{
    const KoBullet* bulb = game.scene.bulb_magazine->get(0);
    if (throw_asked) {
        throw_asked = false;
        in_flight = bulb->active;
        flight_peak = bulb->y;
        if (in_flight)
            ++throw_count;
        return;
    }
    if (!in_flight)
        return;
    if (bulb->active) {
        flight_peak = std::fmin(flight_peak, bulb->y);
        return;
    }
    end_of_flight(now);
}

// The first socket that is still empty, or -1 once the tree is finished.
int DemoPlayer::target_socket() const
{
    for (int socket = 0; socket < layout::socket_count; ++socket) {
        if (!game.scene.sockets[socket]->filled)
            return socket;
    }
    return -1;
}

// The hand position that throws the bulb up through the middle of the socket.
unsigned DemoPlayer::hand_x_under(int socket) const
{
    const BulbSocket& place = *game.scene.sockets[socket];
    int bulb_width = game.scene.bulb_magazine->get(0)->get_width();
    return unsigned(place.get_x() + (place.get_width() - bulb_width) / 2 - layout::held_bulb_offset.x);
}

// Where the bulb's top should be at the top of its flight: half way down
// the room that the socket leaves around it.
float DemoPlayer::wanted_peak(int socket) const
{
    const BulbSocket& place = *game.scene.sockets[socket];
    int bulb_height = game.scene.bulb_magazine->get(0)->get_height();
    return place.y + float(place.get_height() - bulb_height) / 2.0f;
}

bool DemoPlayer::peak_fits(int socket, float peak) const
{
    const BulbSocket& place = *game.scene.sockets[socket];
    int bulb_height = game.scene.bulb_magazine->get(0)->get_height();
    return peak >= place.y + 1.0f && peak + float(bulb_height) < place.y + float(place.get_height());
}

// A known frame that throws just high enough if there is one, else the
// best estimate; never a frame that has already missed this socket.
int DemoPlayer::frame_for(int socket) const
{
    float wanted = wanted_peak(socket);
    int best = -1;
    for (int frame = 0; frame < meter_frames; ++frame) {
        if (!peak_known[frame] || !peak_fits(socket, peak_of_frame[frame]) ||
            (missed_frames[socket] >> frame & 1))
            continue;
        if (best < 0 || std::fabs(peak_of_frame[frame] - wanted) < std::fabs(peak_of_frame[best] - wanted))
            best = frame;
    }
    if (best >= 0)
        return best;
    int estimate = estimated_frame(wanted);
    for (int distance = 0; distance < meter_frames; ++distance) {
        for (int frame : {estimate + distance, estimate - distance}) {
            if (frame == clamp_frame(frame) && !(missed_frames[socket] >> frame & 1))
                return frame;
        }
    }
    return estimate;
}

// Reads the frame for a wanted peak off the throws seen so far: between
// two known frames by straight-line interpolation, beyond them by the guess.
int DemoPlayer::estimated_frame(float wanted) const
{
    int lower = -1;   // the highest-throwing known frame that does not reach `wanted`
    int upper = -1;   // the lowest-throwing known frame that does
    for (int frame = 0; frame < meter_frames; ++frame) {
        if (!peak_known[frame])
            continue;
        if (peak_of_frame[frame] > wanted)
            lower = frame;
        else if (upper < 0)
            upper = frame;
    }
    if (lower >= 0 && upper > lower) {
        float span = peak_of_frame[lower] - peak_of_frame[upper];
        float share = span > 0 ? (peak_of_frame[lower] - wanted) / span : 0.5f;
        return clamp_frame(lower + int(std::lround(share * float(upper - lower))));
    }
    if (lower >= 0)
        return clamp_frame(lower + int(std::ceil((peak_of_frame[lower] - wanted) / rows_per_meter_frame_guess)));
    if (upper >= 0)
        return clamp_frame(upper - int(std::ceil((wanted - peak_of_frame[upper]) / rows_per_meter_frame_guess)));
    return first_guess_frame;
}

void DemoPlayer::walk_hand_to(unsigned hand_x)
{
    int wanted = hand_x > game.hand_x ? +1 : hand_x < game.hand_x ? -1 : 0;
    if (wanted == game.direction)
        return;
    if (wanted == 0)
        inputs.release(game.direction > 0 ? Control::right : Control::left);
    else
        inputs.press(wanted > 0 ? Control::right : Control::left);
}

void DemoPlayer::throw_bulb(int socket, int frame)
{
    inputs.press(Control::throw_bulb);
    space_held = true;
    throw_asked = true;
    flight_socket = socket;
    flight_frame = frame;
    bulbs_before_flight = game.bulbs_placed;
}

void DemoPlayer::end_of_flight(Uint32 now)
{
    in_flight = false;
    peak_of_frame[flight_frame] = flight_peak;
    peak_known[flight_frame] = true;
    bool went_in = game.bulbs_placed > bulbs_before_flight;
    if (!went_in) {
        ++miss_count;
        missed_frames[flight_socket] |= 1u << flight_frame;
    }
    if (!log)
        return;
    char time[16];
    Game::format_time(game.start_ticks, now, time);
    std::fprintf(log, "%s  throw %d at socket %d, meter frame %2d: top of flight y %5.1f, %s\n",
                 time, throw_count, flight_socket + 1, flight_frame, flight_peak,
                 went_in ? "in" : "missed");
}
