// The player's inputs on their way to the game, in the order they came:
// every layer that reads a device (SDL's events, the gamepads, the button
// device, the touch zones, the demo player) presses and lets go here, and
// each pass takes the oldest one. The queue is fixed in size, like SDL's
// own: an input that finds it full is dropped.
#ifndef INPUT_QUEUE_H
#define INPUT_QUEUE_H

#include "Input.h"

class InputQueue {
public:
    static constexpr int capacity = 128;

    void press(Control control) { add(PlayerInput{control, true}); }
    void release(Control control) { add(PlayerInput{control, false}); }

    // Queues an input, one that stands for no control too (a key the
    // table does not list takes its pass like any other); false when the
    // queue is full.
    bool add(PlayerInput input);
    // The oldest input, taken off the queue; no_input when there is none.
    PlayerInput take();
    bool empty() const { return count == 0; }

private:
    PlayerInput inputs[capacity] = {};
    int first = 0;
    int count = 0;
};

#endif
