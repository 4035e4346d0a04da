/*
 * Composes the still scene once, then draws moving sprites behind its fronts with few blits.
 * compose() lays copies of the fronts on a copy of the background, and find_covered_pixels() turns
 * their opaque pixels into a table of running sums. draw_behind() looks a sprite's box up in that
 * table to skip it, draw it, or draw it and put the fronts back over it. Both building steps must
 * succeed, in that order, before a visible sprite is drawn behind.
 */
#include "Backdrop.h"

#include <algorithm>

#include "Coverage.h"

namespace {

// The part two boxes share; empty (0 wide or high) where they do not meet.
SDL_Rect shared_part(const SDL_Rect& a, const SDL_Rect& b)
{
    const int left = std::max<int>(a.x, b.x), top = std::max<int>(a.y, b.y);
    const int right = std::min<int>(a.x + a.w, b.x + b.w), bottom = std::min<int>(a.y + a.h, b.y + b.h);
    // Boxes that only touch share nothing: x 0, width 10 and x 10, width 5 give left 10 and right
    // 10.
    if (right <= left || bottom <= top)
        return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{Sint16(left), Sint16(top), Uint16(right - left), Uint16(bottom - top)};
}

} // namespace

Backdrop::~Backdrop()
{
    SDL_FreeSurface(picture);
    for (Front& front : fronts)
        SDL_FreeSurface(front.look);
}

bool Backdrop::compose(SDL_Surface* background, const std::array<KoSprite*, front_count>& sprites)
{
    picture = SDL_ConvertSurface(background, background->format, SDL_SWSURFACE);
    if (!picture)
        return false;
    for (std::size_t i = 0; i < front_count; ++i) {
        if (!copy_front(*sprites[i], fronts[i]))
            return false;
        fronts[i].draw_onto(picture);
    }
    return true;
}

// A copy of the frame the sprite shows, where it is drawn; nothing for a
// sprite that is not shown.
bool Backdrop::copy_front(KoSprite& sprite, Front& front)
{
    if (!sprite.visible)
        return true;
    SDL_Surface* frame = sprite.frames[sprite.current_frame];
    front.look = SDL_ConvertSurface(frame, frame->format, SDL_SWSURFACE);
    if (!front.look)
        return false;
    if (frame->flags & SDL_SRCCOLORKEY)
        SDL_SetColorKey(front.look, SDL_SRCCOLORKEY, sprite.transparent_colour);
    front.place = sprite.drawn_box();
    return true;
}

// The pixels the fronts colour, found by drawing them, counted into the
// table of covered_before.
bool Backdrop::find_covered_pixels()
{
    Coverage coverage(*picture->format, picture->w, picture->h);
    if (!coverage.made())
        return false;
    for (Front& front : fronts)
        coverage.draw(front);
    if (!coverage.read())
        return false;
    // One column and one row more than the picture: the first of each stays zero, so boxes at the
    // left or top edge need no special case.
    const std::size_t row = std::size_t(picture->w) + 1;
    covered_before.assign(row * (std::size_t(picture->h) + 1), 0);
    for (int y = 0; y < picture->h; ++y) {
        const Uint32* above = &covered_before[std::size_t(y) * row + 1];
        Uint32* here = &covered_before[(std::size_t(y) + 1) * row + 1];
        // Each entry is the one above it plus this row's count so far. In a 2x2 picture covered at
        // (0, 0) and (1, 1), the last entry is 1 + 1 = 2.
        Uint32 in_row = 0;
        coverage.each_in_row(y, [&](int x, bool covered) {
            in_row += covered ? 1 : 0;
            here[x] = above[x] + in_row;
        });
    }
    return true;
}

void Backdrop::draw_onto(SDL_Surface* target) const
{
    SDL_UpperBlit(picture, nullptr, target, nullptr);
}

void Backdrop::draw_behind(KoSprite& sprite, SDL_Surface* target) const
{
    if (!sprite.visible)
        return;
    const SDL_Rect box = sprite.drawn_box();
    switch (cover(box)) {
    case Cover::whole:
        return;
    case Cover::none:
        sprite.draw_onto(target);
        return;
    case Cover::part:
        sprite.draw_onto(target);
        draw_fronts_over(box, target);
        return;
    }
}

// A box wholly off the picture counts as wholly covered: nothing of it shows.
Backdrop::Cover Backdrop::cover(const SDL_Rect& box) const
{
    const SDL_Rect seen = shared_part(box, SDL_Rect{0, 0, Uint16(picture->w), Uint16(picture->h)});
    const int right = seen.x + seen.w, bottom = seen.y + seen.h;
    // The strips left of and above the box are taken away; their common corner, taken twice, is
    // added back. For the pixel (1, 1) of that 2x2 picture: 2 - 1 - 1 + 1 = 1, its whole area.
    const Uint32 count = covered_up_to(right, bottom) - covered_up_to(seen.x, bottom) -
                         covered_up_to(right, seen.y) + covered_up_to(seen.x, seen.y);
    // An empty box also counts 0, so it must fall through to the comparison 0 == 0, which makes it
    // whole.
    if (count == 0 && seen.w > 0)
        return Cover::none;
    return count == Uint32(seen.w) * seen.h ? Cover::whole : Cover::part;
}

// The pixels covered in the rows above y and the columns left of x.
Uint32 Backdrop::covered_up_to(int x, int y) const
{
    return covered_before[std::size_t(y) * (std::size_t(picture->w) + 1) + std::size_t(x)];
}

void Backdrop::Front::draw_onto(SDL_Surface* target) const
{
    if (!look)
        return;
    // The blit writes the clipped rectangle back, so it gets a copy and `place` stays as composed.
    SDL_Rect destination = place;
    SDL_UpperBlit(look, nullptr, target, &destination);
}

void Backdrop::draw_fronts_over(const SDL_Rect& box, SDL_Surface* target) const
{
    for (const Front& front : fronts) {
        const SDL_Rect over = shared_part(front.place, box);
        if (!front.look || over.w == 0)
            continue;
        // Measured from the front's own corner: a front at x 100 and a shared part at x 110 read
        // from column 10.
        SDL_Rect source = {Sint16(over.x - front.place.x), Sint16(over.y - front.place.y), over.w, over.h};
        SDL_Rect destination = over;
        SDL_UpperBlit(front.look, &source, target, &destination);
    }
}
