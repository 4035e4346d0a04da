// KoBullet: a sprite that is either in use (active) or waiting in its
// magazine. An active bullet is updated and drawn while its top-left corner
// is on the screen; the first update that finds it off the screen (or
// invisible) frees it and stops its timers.
#ifndef KO_BULLET_H
#define KO_BULLET_H

#include "KoSprite.h"

class KoBullet final : public KoSprite {
public:
    KoBullet(const char* path, Uint32 frames_across);

    // Not virtual: on a bullet these take the place of the sprite's own.
    void update_everything(Uint32 view_x, Uint32 view_y);
    void update_everything();

    bool active;
};

#endif
