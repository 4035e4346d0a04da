/*
 * Skips idle bullets, updates and draws active ones in view, and frees those found outside it.
 */
#include "KoBullet.h"

void KoBullet::update(Uint32 now, const KoView& view)
{
    if (!active)
        return;
    // Tests the position before this pass's move, so a bullet moving out now stays active until
    // the next pass.
    if (is_on_screen(view)) {
        KoSprite::update(now, view);
        return;
    }
    // Gone from the screen: back to the magazine, motionless.
    active = false;
    // An interval of 0 never comes due; the velocities are kept.
    set_auto_move(0);
    set_auto_animate(0);
    set_auto_accelerate(0);
}

void KoBullet::update_everything(Uint32 now, const KoView& view, SDL_Surface* target)
{
    update(now, view);
    if (active)
        draw_onto(target);
}

void KoBullet::update_everything(Uint32 view_x, Uint32 view_y)
{
    update_everything(SDL_GetTicks(), ko_video_view(Sint32(view_x), Sint32(view_y)), SDL_GetVideoSurface());
}

void KoBullet::update_everything()
{
    update_everything(0, 0);
}
