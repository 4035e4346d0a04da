// Events that a layer around the game keeps for itself (the desktop's
// fullscreen keys, the gamepads' own buttons, the handheld's face buttons):
// it is offered each of SDL's events before the input table is.
#ifndef OWN_EVENTS_H
#define OWN_EVENTS_H

#include <SDL.h>

class OwnEvents {
public:
    virtual ~OwnEvents() = default;
    // Acts on the event if it is the layer's own, and answers whether it was.
    virtual bool take_own_event(const SDL_Event& event) = 0;
};

#endif
