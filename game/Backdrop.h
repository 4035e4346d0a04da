// The backdrop: the background with the still sprites drawn over it (the
// window frame, then the tree), composed once
// when the scene is built, so that each picture starts as one copy of it
// rather than three overlapping blits. A sprite the scene draws between
// the background and those fronts (a flake) is drawn over the copy as it is
// where nothing in front of it is opaque in its box, not at all where
// everything is, and otherwise drawn, then the fronts drawn again over its
// box: the picture is the one drawing every part back to front gives.
#ifndef BACKDROP_H
#define BACKDROP_H

#include <array>
#include <cstddef>
#include <vector>

#include <SDL.h>

#include "KoMagazine.h"
#include "KoSprite.h"

class Backdrop {
public:
    // The window frame and the tree.
    static constexpr std::size_t front_count = 2;

    Backdrop() = default;
    ~Backdrop();
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // Composes the backdrop from the background (drawn whole at (0, 0))
    // and the fronts, back to front, as they stand now; then, a step of its
    // own for a caller that must not be busy long at a time, finds which of
    // its pixels the fronts cover, before anything is drawn behind them.
    // Each false, with SDL's error set, when out of memory.
    bool compose(SDL_Surface* background, const std::array<KoSprite*, front_count>& fronts);
    bool find_covered_pixels();

    // The backdrop, whole, onto `target`.
    void draw_onto(SDL_Surface* target) const;

    // A sprite drawn behind the fronts, onto a target the backdrop is
    // already drawn on.
    void draw_behind(KoSprite& sprite, SDL_Surface* target) const;

    // Each active bullet of a pool, in the pool's order, drawn behind the
    // fronts.
    template <typename Bullet>
    void draw_behind(KoMagazineTemplate<Bullet>& pool, SDL_Surface* target) const
    {
        for (Bullet* bullet : pool.bullets)
            if (bullet->active)
                draw_behind(*bullet, target);
    }

private:
    // How much of a box on the backdrop the fronts cover.
    enum class Cover { none, part, whole };

    // A front as it was composed: a copy of its frame, keyed like it but
    // never run-length encoded, so that a few pixels of it blit without
    // walking its whole picture; and where it stands. The backdrop is drawn
    // with these copies, so the sprites themselves are never encoded.
    struct Front {
        SDL_Surface* look = nullptr;
        SDL_Rect place = {0, 0, 0, 0};

        void draw_onto(SDL_Surface* target) const;
    };

    bool copy_front(KoSprite& sprite, Front& front);
    Cover cover(const SDL_Rect& box) const;
    Uint32 covered_up_to(int x, int y) const;
    void draw_fronts_over(const SDL_Rect& box, SDL_Surface* target) const;

    SDL_Surface* picture = nullptr;
    std::array<Front, front_count> fronts;
    // How many pixels the fronts cover above and left of each corner of
    // the picture's pixels ((width + 1) x (height + 1), row by row), so that
    // any box's count is four reads.
    std::vector<Uint32> covered_before;
};

#endif
