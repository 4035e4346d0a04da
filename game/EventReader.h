// The one place where SDL's events become the game's inputs: before each
// pass every event SDL has queued is read, offered first to the layer's
// own events (if any) and otherwise turned into an input by the input
// table. A quit request that SDL's queue lost on the way (see QuitWatch)
// is queued once SDL's queue is empty, like the SDL_QUIT it should have
// been.
#ifndef EVENT_READER_H
#define EVENT_READER_H

#include "InputQueue.h"
#include "OwnEvents.h"

class EventReader {
public:
    explicit EventReader(InputQueue& inputs, OwnEvents* own = nullptr) : inputs(inputs), own(own) {}

    // Reads every event SDL has queued into the inputs.
    void read_events();

private:
    void read(const SDL_Event& event);

    InputQueue& inputs;
    OwnEvents* own;
};

#endif
