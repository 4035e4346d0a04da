// The room in front of the city: the window with its wall, sill and floor,
// the wall clock and the throwing-power meter.
#ifndef ROOM_PICTURES_H
#define ROOM_PICTURES_H

#include "Canvas.h"

// The panes are left uncovered, to be made see-through.
Canvas paint_window();
// Four frames; the minute hand turns a quarter from frame to frame.
Canvas paint_clock();
// Twenty-six frames filling from empty to full.
Canvas paint_power_meter();

// The wall's colour, which the clock is seen against.
Colour wall_colour();

#endif
