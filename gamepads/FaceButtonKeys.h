// The face buttons of handhelds whose firmware gives them as keys: A, B, X
// and Y arrive as Left Alt, Left Ctrl, Left Shift and Space (Select as
// Escape, which quits by the input table). Each of them throws: the throw
// is pressed when the first goes down and let go of when the last comes
// up. Space keeps its own meaning from the table; the other three are
// taken here, on the handheld's console only, where no desktop gives
// them a meaning of their own.
#ifndef FACE_BUTTON_KEYS_H
#define FACE_BUTTON_KEYS_H

#include "OwnEvents.h"
#include "PlayerControls.h"

class FaceButtonKeys : public OwnEvents {
public:
    explicit FaceButtonKeys(PlayerControls& controls) : controls(controls) {}

    static bool is_face_key(SDLKey key);

    bool take_own_event(const SDL_Event& event) override;

private:
    PlayerControls& controls;
    Uint32 held = 0;   // a bit for each face key held
};

#endif
