// The bulb and everything that holds or becomes one: the hand that throws
// it, the empty socket that takes it, and the lit light it turns into.
#ifndef BULB_PICTURES_H
#define BULB_PICTURES_H

#include "Canvas.h"

// Two frames: clear glass, the second with the glint moved.
Canvas paint_bulb();
// Two frames: a socket whose marker ring blinks.
Canvas paint_socket();
// Eight frames: four colours, each bright then soft.
Canvas paint_lights();
Canvas paint_hand();
// The game's icon, `size` pixels square: a lit bulb glowing on the night sky.
Canvas paint_icon(int size);

#endif
