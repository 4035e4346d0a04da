// The game's state: a handful of plain values shared by the steps of a pass.
#ifndef GAME_STATE_H
#define GAME_STATE_H

#include <SDL.h>

#include "SceneLayout.h"

struct GameState {
    bool done = false;        // the loop ends after the current pass
    bool fire = false;        // a throw is asked for and not yet carried out
    int direction = 0;        // the hand's step per pass: -1, 0 or +1
    unsigned hand_x = layout::hand_place.x;   // within layout::hand_lowest_x..hand_highest_x
    int bulbs_placed = 0;     // sockets filled so far; layout::socket_count finishes the tree
    bool music_started = false;
    Uint32 start_ticks = 0;   // when the clock of the time display started
    Uint32 end_ticks = 0;     // the last pass while the tree was unfinished
};

#endif
