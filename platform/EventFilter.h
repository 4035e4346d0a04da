// Decides, for each event SDL is about to queue, whether it reaches the
// game's queue at all (the desktop keeps its own keys and the pads' button
// events out). SDL has one event filter; QuitWatch owns it for the whole
// run and asks the filter given to it after recording quit requests.
#ifndef EVENT_FILTER_H
#define EVENT_FILTER_H

#include <SDL.h>

class EventFilter {
public:
    virtual ~EventFilter() = default;
    virtual bool lets_through(const SDL_Event& event) = 0;
};

#endif
