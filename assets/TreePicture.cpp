/*
 * Paints the Christmas tree on one canvas from back to front: trunk and tub, needle tiers, boughs,
 * garland, baubles and star. The tiers table and inside_tier define the tree's shape, and both the
 * painting and the placing of decorations rely on them. Socket places come from the scene's layout
 * and are turned into tree pixels by subtracting tree_place; boughs are added under sockets that
 * need one, while garland and baubles keep clear of them. Fixed seeds make the result repeatable.
 */
#include "TreePicture.h"

#include <algorithm>
#include <cmath>

#include "PictureSizes.h"
#include "Random.h"

using namespace layout;

namespace {

const float axis = 94.0f;
const float pi = 3.14159265f;

struct Tier {
    // Rows of the tip and the lower edge, and the reach to either side of the axis at the bottom.
    float top, bottom, half_width;
};

// From the bottom up, so that each tier is drawn over the one below.
const Tier tiers[] = {
    {126, 182, 94}, {94, 162, 86}, {60, 128, 76}, {26, 92, 62}, {4, 50, 34},
};

// How far the tier reaches either side at row y, and how deep its
// scalloped lower edge hangs at column x.
float tier_half_width(const Tier& tier, float y)
{
    float t = (y - tier.top) / (tier.bottom - tier.top);
    // The power below 1 widens the tier quickly near its tip, so the sides bulge: halfway down it
    // already has about 0.57 of its full reach. Above the tip the width is 0.
    return t <= 0.0f ? 0.0f : tier.half_width * std::pow(std::min(t, 1.0f), 0.8f);
}

float tier_lower_edge(const Tier& tier, float x)
{
    float across = std::fabs(x - axis) / tier.half_width;
    float scallop = std::fabs(std::sin((x - axis) * pi / 11.0f));
    // The middle hangs 6 pixels higher than the outer ends, and scallops repeating every 11 pixels
    // lift the edge by up to 3 more.
    return tier.bottom - 6.0f * (1.0f - across * across) - 3.0f * scallop;
}

// Signed distance-like measure: positive inside the tier.
float inside_tier(const Tier& tier, float x, float y)
{
    float side = tier_half_width(tier, y) - std::fabs(x - axis);
    float below = tier_lower_edge(tier, x) - y;
    // The smaller of the sideways and downward margins, so failing either one puts the point
    // outside.
    return std::min(side, below);
}

Colour needle_colour(const Tier& tier, float x, float y)
{
    float across = (x - axis) / tier.half_width;                      // -1 left .. 1 right
    float down = (y - tier.top) / (tier.bottom - tier.top);            // 0 top .. 1 bottom
    float streak = Random::smooth_noise(x * 1.4f + y * 0.9f, y * 1.6f - x * 0.7f, 2.2f, 31);
    float clump = Random::smooth_noise(x, y, 9.0f, 32);
    // Brighter to the left and towards the bottom. Taking 0.5 from each noise lets it both lighten
    // and darken.
    float light = 0.35f + 0.3f * (-across) + 0.35f * down + 0.35f * (streak - 0.5f) + 0.3f * (clump - 0.5f);
    light = std::max(0.0f, std::min(1.0f, light));
    return Colour::bytes(10, 44, 30).mixed_with(Colour::bytes(70, 150, 72), light);
}

void paint_tiers(Canvas& tree)
{
    for (const Tier& tier : tiers) {
        tree.paint_box(0, int(tier.top), tree.width() - 1, int(tier.bottom), [&](float x, float y, Colour& c) {
            float inside = inside_tier(tier, x, y);
            // The same limit at which inside + 0.5 below reaches 0, so the edge fades over one
            // pixel and the answer needs no lower clamp.
            if (inside <= -0.5f)
                return 0.0f;
            c = needle_colour(tier, x, y);
            // Tips of the lower edge catch a little snow and light.
            float to_edge = tier_lower_edge(tier, x) - y;
            if (to_edge < 1.5f && Random::hash(int(x), int(y), 33) < 0.3f)
                c = c.mixed_with(Colour::bytes(200, 220, 236), 0.45f);
            return std::min(1.0f, inside + 0.5f);
        });
        // The tier above shades the top of this one.
        tree.paint_box(0, int(tier.top), tree.width() - 1, int(tier.top) + 10, [&](float x, float y, Colour& c) {
            c = Colour::bytes(4, 20, 14);
            if (inside_tier(tier, x, y) <= 0.0f)
                return 0.0f;
            return 0.45f * (1.0f - (y - tier.top) / 10.0f);
        });
    }
}

// True when (x, y) in tree pixels lies on or near a socket's place.
bool near_socket(float x, float y, float room)
{
    for (const Place& place : socket_places) {
        float left = float(place.x - tree_place.x) - room, top = float(place.y - tree_place.y) - room;
        // Tests the socket's frame, whose place is its top left corner, widened by room on all
        // four sides.
        if (x > left && x < left + socket_width + 2 * room && y > top && y < top + socket_height + 2 * room)
            return true;
    }
    return false;
}

// Where a socket's holder sits, in tree pixels.
void holder_of(const Place& place, float& x, float& y)
{
    x = float(place.x - tree_place.x) + socket_width * 0.5f;
    // For a 22 by 28 socket this is 11 across and 21 down from its corner.
    y = float(place.y - tree_place.y) + socket_height * 0.75f;
}

bool deep_in_tree(float x, float y, float depth)
{
    for (const Tier& tier : tiers)
        if (inside_tier(tier, x, y) > depth)
            return true;
    return false;
}

// A socket beyond the tiers' edge gets a bough of its own reaching out
// under it, so that every socket hangs on a branch.
void paint_boughs(Canvas& tree)
{
    for (const Place& place : socket_places) {
        float hx, hy;
        holder_of(place, hx, hy);
        // A holder more than 4 pixels inside a tier already has needles behind it.
        if (deep_in_tree(hx, hy, 4.0f))
            continue;
        float side = hx < axis ? 1.0f : -1.0f;
        // The bough starts nearer the axis and higher, then passes just under the holder: one at
        // (20, 100) gets a bough from (42, 92) to (15, 103).
        float x0 = hx + side * 22.0f, y0 = hy - 8.0f, x1 = hx - side * 5.0f, y1 = hy + 3.0f;
        // Lends only its shading to the needles; the bough's shape does not depend on it.
        const Tier& tier = tiers[2];
        tree.paint_box(int(std::min(x0, x1)) - 6, int(y0) - 6, int(std::max(x0, x1)) + 6, int(y1) + 6,
                       [&](float x, float y, Colour& c) {
                           float dx = x1 - x0, dy = y1 - y0;
                           // The nearest point along the bough, 0 at its start and 1 at its tip;
                           // clamping rounds off both ends. dx is 27 either way, so the division
                           // never meets 0.
                           float t = std::max(0.0f, std::min(1.0f, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)));
                           float d = std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
                           float radius = 5.0f - 2.5f * t + 1.2f * std::fabs(std::sin(x * 0.9f));
                           c = needle_colour(tier, x, y);
                           return std::max(0.0f, std::min(1.0f, radius - d + 0.5f));
                       });
    }
}

// A chain of small gold beads swinging across each of the lower tiers.
void paint_garland(Canvas& tree)
{
    // The topmost tier is left without beads.
    for (int i = 0; i < 4; ++i) {
        const Tier& tier = tiers[i];
        float base = tier.top + (tier.bottom - tier.top) * 0.62f;
        for (float x = axis - tier.half_width; x < axis + tier.half_width; x += 3.0f) {
            // Half a sine wave across the tier; adding i shifts it, so the chains do not hang in
            // parallel.
            float y = base + 7.0f * std::sin((x - axis) / tier.half_width * pi * 0.5f + float(i)) ;
            if (inside_tier(tier, x, y) < 2.0f || near_socket(x, y, 0.0f))
                continue;
            tree.fill_disc(x, y, 1.3f, Colour::bytes(200, 150, 40));
            tree.blend(int(x - 0.5f), int(y - 0.5f), Colour::bytes(255, 240, 170), 0.8f);
        }
    }
}

void paint_baubles(Canvas& tree)
{
    const Colour colours[] = {Colour::bytes(200, 30, 40), Colour::bytes(60, 90, 210), Colour::bytes(220, 220, 230),
                              Colour::bytes(230, 170, 40)};
    Random random(41);
    int placed = 0;
    // Points that fall off the tree or near a socket are dropped, so the limit on attempts ends
    // the loop even if 22 baubles find no room.
    for (int attempt = 0; attempt < 400 && placed < 22; ++attempt) {
        // Both numbers are drawn before the tests, so moving a socket changes which points are
        // accepted but not the points themselves.
        float x = random.between(10, float(tree_width - 10)), y = random.between(20, 176);
        bool on_tree = false;
        for (const Tier& tier : tiers)
            on_tree = on_tree || inside_tier(tier, x, y) > 5.0f;
        // Four pixels are enough for the largest disc, the shadow, which reaches 3 + 0.8 = 3.8
        // below the centre.
        if (!on_tree || near_socket(x, y, 4.0f))
            continue;
        const Colour& c = colours[placed % 4];
        tree.fill_disc(x + 0.6f, y + 0.8f, 3.0f, Colour::bytes(4, 20, 10), 0.5f);
        tree.fill_disc(x, y, 2.6f, c);
        tree.fill_disc(x + 0.6f, y + 0.7f, 1.6f, c.scaled(0.7f), 0.6f);
        tree.blend(int(x - 1), int(y - 1), Colour::bytes(255, 255, 240), 0.9f);
        ++placed;
    }
}

void paint_star(Canvas& tree)
{
    const float cx = axis, cy = 9.0f, outer = 8.5f, inner = 3.6f;
    // Painted first so that it shines from behind the star.
    tree.glow(cx, cy, 16.0f, Colour::bytes(255, 230, 140), 0.5f);
    tree.paint_box(int(cx - outer) - 1, 0, int(cx + outer) + 1, int(cy + outer) + 1, [&](float x, float y, Colour& c) {
        // Measured clockwise from straight up, which puts one of the five points at the top.
        float a = std::atan2(x - cx, -(y - cy));
        // Folds the angle to within 36 degrees of the nearest point: 80 degrees becomes 8, as the
        // next point is at 72. The added full turn keeps fmod's input positive.
        float sector = std::fmod(a + 2.0f * pi + pi / 5.0f, 2.0f * pi / 5.0f) - pi / 5.0f;
        // 8.5 at a point's tip, falling evenly to 3.6 halfway between two points.
        float reach = inner + (outer - inner) * (1.0f - std::fabs(sector) / (pi / 5.0f));
        float d = std::hypot(x - cx, y - cy);
        // One half of each point is lighter, which makes it look folded.
        float lit = sector < 0.0f ? 1.0f : 0.75f;
        c = Colour::bytes(200, 140, 20).mixed_with(Colour::bytes(255, 236, 120), lit * (1.0f - d / outer * 0.5f));
        return std::max(0.0f, std::min(1.0f, reach - d + 0.5f));
    });
}

void paint_trunk_and_tub(Canvas& tree)
{
    tree.paint_box(int(axis) - 8, 170, int(axis) + 8, 186, [](float x, float, Colour& c) {
        c = Colour::bytes(60, 34, 20).mixed_with(Colour::bytes(120, 76, 44), 1.0f - std::fabs(x - axis) / 8.0f);
        return 1.0f;
    });
    // Overlaps the trunk's last rows and so has to come after it.
    tree.paint_box(int(axis) - 24, 182, int(axis) + 24, tree_height - 1, [](float x, float y, Colour& c) {
        float t = (y - 182.0f) / float(tree_height - 182);
        // Narrows from 24 at the rim to 19 at the foot.
        float half = 24.0f - 5.0f * t;
        float across = (x - axis) / half;
        c = Colour::bytes(120, 16, 24).mixed_with(Colour::bytes(210, 50, 50), 0.6f - 0.5f * across);
        if (y < 185.0f || (y > 189.0f && y < 191.0f))
            c = Colour::bytes(160, 110, 30).mixed_with(Colour::bytes(250, 210, 100), 0.6f - 0.5f * across);
        return std::max(0.0f, std::min(1.0f, half - std::fabs(x - axis) + 0.5f));
    });
}

} // namespace

Canvas paint_tree()
{
    Canvas tree(tree_width, tree_height);
    paint_trunk_and_tub(tree);
    paint_tiers(tree);
    paint_boughs(tree);
    paint_garland(tree);
    paint_baubles(tree);
    paint_star(tree);
    return tree;
}
