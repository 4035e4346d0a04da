#include "BulbThrow.h"

namespace {

const float speed_at_frame_0 = -3.9f;
const float speed_per_meter_frame = -0.153f;
const Uint32 move_interval = 20;
const float gravity = 0.53f;
const Uint32 gravity_interval = 100;

} // namespace

// In single precision: the product first, then the speed at frame 0.
float launch_speed(Uint32 meter_frame)
{
    return float(meter_frame) * speed_per_meter_frame + speed_at_frame_0;
}

void launch_bulb(KoSprite& bulb, Uint32 meter_frame)
{
    bulb.set_velocities(0.0f, launch_speed(meter_frame));
    bulb.set_auto_move(move_interval);
    bulb.set_accelerations(0.0f, gravity);
    bulb.set_auto_accelerate(gravity_interval);
}
