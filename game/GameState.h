// The game's state: a handful of plain values shared by the steps of a pass.
#ifndef GAME_STATE_H
#define GAME_STATE_H

#include <SDL.h>

#include "SceneLayout.h"

struct GameState {
    int done = 0;             // the loop ends after the current pass
    int fire = 0;             // a throw is asked for and not yet carried out
    int direction = 0;        // the hand's step per pass: -1, 0 or +1
    unsigned hand_x = layout::hand_place.x;   // the hand's x, kept within 20..280
    int bulbs_placed = 0;     // sockets filled so far; 7 finishes the tree
    int music_started = 0;    // the music has been started
    Uint32 start_ticks = 0;   // when the clock of the time display started
    Uint32 end_ticks = 0;     // the last pass drawn while the tree was unfinished
};

#endif
