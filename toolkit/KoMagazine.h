// KoMagazineTemplate: a fixed pool of bullets built at once from one
// picture, its file read once; each bullet has its own copy. Or the pool
// of bullets built elsewhere, which a caller that must not be busy long
// at a time builds a few at a time and hands over whole. Allocation
// hands out the first free bullet in pool order, or null when all are in
// use (or the auto-fire timer says not yet); bullets come back by
// themselves when they leave the screen. Nothing is created or destroyed
// after construction; the magazine owns its bullets.
#ifndef KO_MAGAZINE_H
#define KO_MAGAZINE_H

#include <utility>
#include <vector>

#include <SDL.h>

#include "KoSprite.h"

template <typename T>
class KoMagazineTemplate {
public:
    KoMagazineTemplate(Uint32 bullet_count, const char* path, Uint32 frames_across)
        : KoMagazineTemplate(cut_bullets(bullet_count, path, frames_across))
    {
    }

    // The pool of `built`, one bullet at least, in their order; it owns them from now on.
    explicit KoMagazineTemplate(std::vector<T*> built) : bullets(std::move(built))
    {
        last_fire_ticks = SDL_GetTicks();
        auto_fire_interval = 0;
    }

    ~KoMagazineTemplate()
    {
        for (T* bullet : bullets)
            delete bullet;
    }

    KoMagazineTemplate(const KoMagazineTemplate&) = delete;
    KoMagazineTemplate& operator=(const KoMagazineTemplate&) = delete;

    // An interval of 0 means no limit: every allocation may go through.
    bool time_to_auto_fire(Uint32 now)
    {
        if (auto_fire_interval == 0)
            return true;
        return ko_timer_due(auto_fire_interval, last_fire_ticks, now);
    }

    bool time_to_auto_fire() { return time_to_auto_fire(SDL_GetTicks()); }

    T* allocate_a_bullet(Uint32 now)
    {
        if (!time_to_auto_fire(now))
            return nullptr;
        for (T* bullet : bullets) {
            if (!bullet->active) {
                bullet->active = true;
                return bullet;
            }
        }
        return nullptr;
    }

    T* allocate_a_bullet() { return allocate_a_bullet(SDL_GetTicks()); }

    T* get(Uint32 index) const { return index < size() ? bullets[index] : nullptr; }

    Uint32 size() const { return Uint32(bullets.size()); }

    void set_transparent_colour(Sint32 red, Sint32 green, Sint32 blue)
    {
        for (T* bullet : bullets)
            bullet->set_transparent_colour(red, green, blue);
    }

    // The auto-fire timer and every bullet's count from `now`.
    void start_timers(Uint32 now)
    {
        last_fire_ticks = now;
        for (T* bullet : bullets)
            bullet->start_timers(now);
    }

    // Every bullet's pass, drawing apart.
    void update(Uint32 now, const KoView& view)
    {
        for (T* bullet : bullets)
            bullet->update(now, view);
    }

    // The bullets in use, in pool order.
    void draw_onto(SDL_Surface* target)
    {
        for (T* bullet : bullets)
            if (bullet->active)
                bullet->draw_onto(target);
    }

    void update_everything(Uint32 now, const KoView& view, SDL_Surface* target)
    {
        for (T* bullet : bullets)
            bullet->update_everything(now, view, target);
    }

    void update_everything(Uint32 view_x, Uint32 view_y)
    {
        update_everything(SDL_GetTicks(), ko_video_view(Sint32(view_x), Sint32(view_y)), SDL_GetVideoSurface());
    }

    void update_everything() { update_everything(0, 0); }

    Uint32 last_fire_ticks;
    Uint32 auto_fire_interval;
    std::vector<T*> bullets;

private:
    static std::vector<T*> cut_bullets(Uint32 bullet_count, const char* path, Uint32 frames_across)
    {
        if (bullet_count == 0)
            bullet_count = 1;
        std::vector<T*> built;
        built.reserve(bullet_count);
        SDL_Surface* picture = ko_load_picture(path);
        for (Uint32 i = 0; i < bullet_count; ++i)
            built.push_back(new T(picture, frames_across));
        SDL_FreeSurface(picture);
        return built;
    }
};

#endif
