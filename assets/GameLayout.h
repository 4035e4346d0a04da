// Sizes and places the pictures are drawn for. The game fixes where each
// picture goes; these are the choices made here to fit them.
#ifndef GAME_LAYOUT_H
#define GAME_LAYOUT_H

namespace layout {

const int screen_width = 320;
const int screen_height = 240;

// The window opening (the panes and the bars between them) on the wall.
const int window_left = 14;
const int window_top = 10;
const int window_right = 266;  // one past the last column
const int window_bottom = 174; // one past the last row: the sill starts here
const int sill_bottom = 186;
const int floor_top = 206;

// Where the game puts the tree, and the frame sizes of the throwable parts.
// A socket leaves room for a bulb with a pixel to spare on every side and
// eleven hand positions across; a light fills the socket less 5 pixels a side.
const int tree_x = 60;
const int tree_y = 16;
const int tree_width = 190;
const int tree_height = 196;
const int bulb_width = 10;
const int bulb_height = 14;
const int socket_width = 22;
const int socket_height = 28;
const int light_inset = 5;
const int light_width = socket_width - 2 * light_inset;
const int light_height = socket_height - 2 * light_inset;

const int hand_width = 36;
const int hand_height = 25;

const int meter_width = 16;
const int meter_height = 30;
const int meter_frames = 26;

const int clock_size = 36;
const int clock_frames = 4;

const int flake_size = 5;
const int flake_frames = 6;

} // namespace layout

#endif
