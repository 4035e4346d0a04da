// Sizes and places the pictures are drawn for. The scene's layout
// (SceneLayout.h) fixes where each picture goes; these are the choices made
// here to fit them.
#ifndef PICTURE_SIZES_H
#define PICTURE_SIZES_H

#include "SceneLayout.h"

namespace layout {

// The window opening (the panes and the bars between them) on the wall.
const int window_left = 14;
const int window_top = 10;
const int window_right = 266;  // one past the last column
const int window_bottom = 174; // one past the last row: the sill starts here
const int sill_bottom = 186;
const int floor_top = 206;

// The tree, and the frame sizes of the throwable parts. A socket leaves
// room for a bulb with a pixel to spare on every side and eleven hand
// positions across; a light fills the socket less light_inset a side.
const int tree_width = 190;
const int tree_height = 196;
const int bulb_width = 10;
const int bulb_height = 14;
const int socket_width = 22;
const int socket_height = 28;
const int light_width = socket_width - 2 * light_inset;
const int light_height = socket_height - 2 * light_inset;

const int hand_width = 36;
const int hand_height = 25;

const int meter_width = 16;
const int meter_height = 30;
const int meter_frames = meter_picture.frames;

const int clock_size = 36;
const int clock_frames = clock_picture.frames;

const int flake_size = 5;
const int flake_frames = snow_picture.frames;

} // namespace layout

#endif
