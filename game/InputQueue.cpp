/*
 * A ring buffer: first marks the oldest input and first + count the next free slot, wrapping from
 * 127 to 0.
 */
#include "InputQueue.h"

bool InputQueue::add(PlayerInput input)
{
    if (count == capacity)
        return false;
    inputs[(first + count) % capacity] = input;
    ++count;
    return true;
}

PlayerInput InputQueue::take()
{
    if (count == 0)
        return no_input;
    PlayerInput input = inputs[first];
    first = (first + 1) % capacity;
    --count;
    return input;
}
