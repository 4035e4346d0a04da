// The two sound effects: the throw's rising "floop" and the round "bloop"
// of a bulb going into its socket.
#ifndef SOUND_EFFECTS_H
#define SOUND_EFFECTS_H

#include "StereoSound.h"

StereoSound make_floop();
StereoSound make_bloop();

#endif
