// KoBullet: a sprite that is either in use (active) or waiting in its
// magazine. An active bullet is updated and drawn while its top-left corner
// is on the screen; the first update that finds it off the screen (or
// invisible) frees it and stops its timers.
#ifndef KO_BULLET_H
#define KO_BULLET_H

#include "KoSprite.h"

class KoBullet final : public KoSprite {
public:
    using KoSprite::KoSprite;

    // An active bullet's pass, drawing apart; one that has left the view
    // goes back to its magazine instead.
    void update(Uint32 now, const KoView& view) override;

    // Not virtual: on a bullet these take the place of the sprite's own,
    // drawing only a bullet that is still active after its update.
    void update_everything(Uint32 now, const KoView& view, SDL_Surface* target);
    void update_everything(Uint32 view_x, Uint32 view_y);
    void update_everything();

    bool active = false;
};

#endif
