// A browser's pacing: passes by game time (GameTimePacing), 200 a second,
// in turns that are the browser's animation frames, one per display refresh
// whatever its rate. A turn never waits: the browser calls the next one.
#ifndef ANIMATION_FRAME_PACING_H
#define ANIMATION_FRAME_PACING_H

#include "GameTimePacing.h"

class AnimationFramePacing : public GameTimePacing {
public:
    using GameTimePacing::GameTimePacing;
    void end_turn() override {}
};

#endif
