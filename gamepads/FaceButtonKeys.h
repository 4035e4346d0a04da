// The face buttons of handhelds whose firmware gives them as keys: A, B, X
// and Y arrive as Left Alt, Left Ctrl, Left Shift and Space (Select as
// Escape, which quits by the input table). Each of them throws: the throw
// is pressed when the first goes down and let go of when the last comes
// up. Space keeps its own meaning from the table; the other three are
// taken here, on the handheld's console only, where no desktop gives
// them a meaning of their own.
#ifndef FACE_BUTTON_KEYS_H
#define FACE_BUTTON_KEYS_H

#include "InputQueue.h"

class FaceButtonKeys {
public:
    explicit FaceButtonKeys(InputQueue& inputs) : inputs(inputs) {}

    static bool is_face_key(SDLKey key);

    // Takes the event if it is a face key's, pressing or letting go of the
    // throw as it changes; answers whether it took it.
    bool take(const SDL_Event& event);

private:
    InputQueue& inputs;
    Uint32 held = 0;   // a bit for each face key held
};

#endif
