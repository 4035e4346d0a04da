// The throw: a bulb launched straight up, as fast as the power meter's frame
// says, slowed by gravity on its own timers. The game and the playability
// test both throw with this.
#ifndef BULB_THROW_H
#define BULB_THROW_H

#include <SDL.h>

#include "KoSprite.h"

// The vertical launch speed at a meter frame, in pixels per move step
// (negative is up): faster with every frame.
float launch_speed(Uint32 meter_frame);

// Sets a bulb flying from where it stands at the meter frame's speed. Its
// timers are left as they are: the first steps of a flight are timed from
// the bulb's last ones.
void launch_bulb(KoSprite& bulb, Uint32 meter_frame);

#endif
