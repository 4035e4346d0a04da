/*
 * Turns three keys into one throw: each key has its own bit in held, and only a change between no
 * bits and some bits queues a press or a release.
 */
#include "FaceButtonKeys.h"

namespace {

// The keys taken here; Space is the table's.
const SDLKey face_keys[] = {SDLK_LALT, SDLK_LCTRL, SDLK_LSHIFT};

Uint32 face_key_bit(SDLKey key)
{
    for (Uint32 index = 0; index < sizeof face_keys / sizeof face_keys[0]; ++index)
        if (face_keys[index] == key)
            return Uint32(1) << index;
    return 0;
}

} // namespace

bool FaceButtonKeys::is_face_key(SDLKey key)
{
    return face_key_bit(key) != 0;
}

bool FaceButtonKeys::take(const SDL_Event& event)
{
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP)
        return false;
    Uint32 bit = face_key_bit(event.key.keysym.sym);
    if (!bit)
        return false;
    Uint32 was_held = held;
    held = event.type == SDL_KEYDOWN ? held | bit : held & ~bit;
    // A second key going down, 1 to 3, queues nothing, and neither does a repeated key-down of a
    // held key.
    if (!was_held && held)
        inputs.press(Control::throw_bulb);
    else if (was_held && !held)
        inputs.release(Control::throw_bulb);
    return true;
}
