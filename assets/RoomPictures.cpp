/*
 * Paints the window with its room, the wall clock and the power meter. paint_window works from
 * back to front on one canvas: wall, cleared opening, frame, bars, snow, then sill and floor, so a
 * later step may cover an earlier one. The clock and the meter are strips with their frames side
 * by side, each frame drawn from its own left offset. The functions handed to paint_box set a
 * pixel's colour and answer how much of the pixel is covered, 0 leaving it as it was.
 */
#include "RoomPictures.h"

#include <algorithm>
#include <cmath>

#include "PictureSizes.h"
#include "Random.h"

using namespace layout;

namespace {

const Colour wall = Colour::bytes(86, 30, 38);
const Colour frame_paint = Colour::bytes(222, 212, 190);
const Colour frame_shadow = Colour::bytes(150, 136, 118);
const Colour wood = Colour::bytes(92, 56, 32);
const float pi = 3.14159265f;

// The wallpaper: a dark red with faint stripes and a small diamond pattern.
void paint_wall(Canvas& room)
{
    room.paint_box(0, 0, screen_width - 1, screen_height - 1, [](float x, float y, Colour& c) {
        int ix = int(x), iy = int(y);
        float stripe = (ix % 12 < 2) ? 0.08f : 0.0f;
        // The outline of a diamond in a 12 by 12 tile: pixels whose steps across and down from (6,
        // 6) add up to 3, such as (8, 7).
        bool diamond = (std::abs(ix % 12 - 6) + std::abs(iy % 12 - 6)) == 3;
        float grain = Random::hash(ix, iy, 3) * 0.04f;
        // The stripe's columns 0 and 1 are at least 5 from the tile's centre, so they never meet
        // the diamond, and the lighter red stays within 0.12 + 0.04 = 0.16.
        c = wall.mixed_with(Colour::bytes(140, 60, 64), stripe + (diamond ? 0.12f : 0.0f) + grain);
        return 1.0f;
    });
}

// The painted wooden frame: a raised moulding lit from the top left.
void paint_frame_box(Canvas& room, int left, int top, int right, int bottom, int thickness)
{
    room.paint_box(left - thickness, top - thickness, right + thickness - 1, bottom + thickness - 1,
                   [&](float x, float y, Colour& c) {
                       // The box spans the opening too; answering 0 there keeps the panes
                       // uncovered.
                       bool inside = x > left && x < right && y > top && y < bottom;
                       if (inside)
                           return 0.0f;
                       float dx = std::min(x - (left - thickness), (right + thickness) - x);
                       float dy = std::min(y - (top - thickness), (bottom + thickness) - y);
                       // Runs from 0 at the outer rim to 1 at the opening, and the highlight below
                       // is strongest at 0.4 and gone from 0.8 on.
                       float edge = std::min(dx, dy) / float(thickness);
                       bool lit_side = (x < left + 0.5f) || (y < top + 0.5f);
                       c = frame_shadow.mixed_with(frame_paint, lit_side ? 0.9f : 0.55f);
                       c = c.mixed_with(Colour::bytes(255, 250, 236), std::max(0.0f, 0.4f - std::fabs(edge - 0.4f)));
                       return 1.0f;
                   });
}

void paint_bars(Canvas& room)
{
    // The centre of the opening, (14 + 266) / 2 and (10 + 174) / 2. These are plain numbers, so
    // they must be changed by hand along with the window's sizes.
    const int middle_x = 140, middle_y = 92;
    room.fill_rect(middle_x - 2, window_top, 4, window_bottom - window_top, frame_paint);
    room.fill_rect(middle_x + 1, window_top, 1, window_bottom - window_top, frame_shadow);
    room.fill_rect(window_left, middle_y - 2, window_right - window_left, 4, frame_paint);
    room.fill_rect(window_left, middle_y + 1, window_right - window_left, 1, frame_shadow);
}

// Snow heaped in the bottom corners of the panes, outside the glass.
void paint_drifts(Canvas& room)
{
    // 138 and 142 are the two sides of the upright bar, 140 - 2 and 138 + 4, and have to move with
    // it.
    const int pane_edges[][2] = {{window_left, 138}, {142, window_right}};
    for (const auto& pane : pane_edges) {
        room.paint_box(pane[0], window_bottom - 14, pane[1] - 1, window_bottom - 1, [&](float x, float y, Colour& c) {
            float from_edge = std::min(x - float(pane[0]), float(pane[1]) - x);
            // About 12 pixels high at a pane's side, sinking towards 3 in the middle, with a
            // ripple of up to 1.5. The highest heap, 13.5, plus the soft edge just fits the box's
            // 14 rows.
            float heap = 3.0f + 9.0f * std::exp(-from_edge / 14.0f) + 1.5f * std::sin(x * 0.21f);
            // Despite the name this grows upwards from the sill, so snow lies where it is less
            // than heap.
            float depth = float(window_bottom) - y;
            c = Colour::bytes(200, 214, 240).mixed_with(Colour::bytes(245, 248, 255), std::min(1.0f, (heap - depth) / 4.0f));
            return std::max(0.0f, std::min(1.0f, heap - depth + 0.5f));
        });
    }
}

void paint_sill_and_floor(Canvas& room)
{
    // The sill sticks out past the frame and throws a shadow on the wall.
    room.fill_rect(0, sill_bottom, screen_width, 4, Colour::bytes(40, 12, 16), 0.6f);
    // Starts two rows below the opening and so covers part of the frame's lower moulding, which
    // must already be painted.
    room.paint_box(window_left - 12, window_bottom + 2, window_right + 11, sill_bottom - 1, [](float, float y, Colour& c) {
        float t = (y - float(window_bottom + 2)) / float(sill_bottom - window_bottom - 2);
        // Squaring keeps most of the sill light and gathers the shade near its lower edge.
        c = Colour::bytes(250, 244, 228).mixed_with(frame_shadow, t * t);
        return 1.0f;
    });
    // Skirting board, then the wooden floor with its boards.
    room.fill_rect(0, floor_top - 6, screen_width, 6, Colour::bytes(200, 188, 166));
    room.fill_rect(0, floor_top - 1, screen_width, 1, Colour::bytes(120, 100, 84));
    room.paint_box(0, floor_top, screen_width - 1, screen_height - 1, [](float x, float y, Colour& c) {
        float depth = (y - float(floor_top)) / float(screen_height - floor_top);
        // Boards are 22 pixels wide, and the shift of up to 30 pixels makes their seams lean left
        // towards the front.
        int board = int((x + depth * 30.0f) / 22.0f);
        // The board's number is part of the seed, so the grain breaks at each seam. The noise
        // changes ten times as fast down as across, which draws it into level streaks.
        float grain = Random::smooth_noise(x * 0.3f, y * 3.0f, 6.0f, std::uint32_t(board + 40)) * 0.25f;
        bool seam = int(x + depth * 30.0f) % 22 == 0;
        c = wood.mixed_with(Colour::bytes(150, 100, 60), grain + depth * 0.25f).scaled(seam ? 0.6f : 1.0f);
        return 1.0f;
    });
}

} // namespace

Colour wall_colour() { return wall; }

Canvas paint_window()
{
    Canvas room(screen_width, screen_height);
    paint_wall(room);
    // Clear the opening: panes are uncovered pixels.
    for (int y = window_top; y < window_bottom; ++y)
        for (int x = window_left; x < window_right; ++x)
            room.set(x, y, Colour{}, 0.0f);
    paint_frame_box(room, window_left, window_top, window_right, window_bottom, 6);
    paint_bars(room);
    paint_drifts(room);
    paint_sill_and_floor(room);
    return room;
}

Canvas paint_clock()
{
    Canvas clock(clock_size * clock_frames, clock_size);
    // 17 for a size of 36. The shadow, pushed one pixel right and down, then ends exactly at the
    // frame's edge: 18 + 1 + 17 = 36.
    const float r = clock_size * 0.5f - 1.0f;
    for (int frame = 0; frame < clock_frames; ++frame) {
        float cx = frame * clock_size + clock_size * 0.5f, cy = clock_size * 0.5f;
        clock.fill_disc(cx + 1, cy + 1, r, Colour::bytes(40, 10, 14), 0.6f);
        // Each smaller disc covers the middle of the one before, leaving the rings of the brass
        // rim around the face.
        clock.fill_disc(cx, cy, r, Colour::bytes(196, 150, 60));
        clock.fill_disc(cx - 0.5f, cy - 0.5f, r - 1.5f, Colour::bytes(236, 200, 110));
        clock.fill_disc(cx, cy, r - 3.0f, Colour::bytes(120, 90, 40));
        clock.fill_disc(cx, cy, r - 4.0f, Colour::bytes(250, 244, 226));
        for (int hour = 0; hour < 12; ++hour) {
            // Angles run clockwise from twelve, hence sine for x and minus cosine for y: hour 3
            // gives a quarter turn and points right.
            float a = hour * pi / 6.0f;
            float inner = hour % 3 == 0 ? r - 8.0f : r - 6.5f;
            clock.line(cx + std::sin(a) * inner, cy - std::cos(a) * inner, cx + std::sin(a) * (r - 5.0f),
                       cy - std::cos(a) * (r - 5.0f), hour % 3 == 0 ? 1.6f : 1.0f, Colour::bytes(60, 40, 30));
        }
        float minute = frame * pi / 2.0f;
        // Starts at ten and moves on a quarter of an hour per frame, 7.5 degrees, in step with the
        // minute hand: frame 2 shows half past ten.
        float hour_angle = 10.0f * pi / 6.0f + frame * pi / 24.0f;
        clock.line(cx, cy, cx + std::sin(hour_angle) * (r - 10.0f), cy - std::cos(hour_angle) * (r - 10.0f), 2.2f,
                   Colour::bytes(30, 24, 30));
        clock.line(cx, cy, cx + std::sin(minute) * (r - 6.0f), cy - std::cos(minute) * (r - 6.0f), 1.4f,
                   Colour::bytes(30, 24, 30));
        clock.fill_disc(cx, cy, 1.6f, Colour::bytes(180, 40, 40));
        clock.fill_ellipse(cx - 4, cy - 6, 5, 2.5f, Colour::bytes(255, 255, 255), 0.35f);
    }
    return clock;
}

Canvas paint_power_meter()
{
    Canvas meter(meter_width * meter_frames, meter_height);
    const int tube_left = 4, tube_width = 8, tube_top = 3, tube_bottom = meter_height - 3;
    const float tube_height = float(tube_bottom - tube_top);
    for (int frame = 0; frame < meter_frames; ++frame) {
        int x0 = frame * meter_width;
        // The row of the liquid's surface: the tube's bottom in frame 0, its top in the last. With
        // 26 frames, frame 5 gives 27 - 24 * 5 / 25 = 22.2. The division needs at least two
        // frames.
        float level = tube_bottom - tube_height * float(frame) / float(meter_frames - 1);
        meter.paint_box(x0, 0, x0 + meter_width - 1, meter_height - 1, [&](float x, float y, Colour& c) {
            float lx = x - float(x0);
            bool in_tube = lx > tube_left && lx < tube_left + tube_width && y > tube_top && y < tube_bottom;
            if (!in_tube) {
                // Brass casing, rounder-looking with a light stripe.
                float shade = 0.55f + 0.45f * std::sin((lx / meter_width) * pi);
                c = Colour::bytes(90, 64, 30).mixed_with(Colour::bytes(230, 190, 100), shade);
                if (lx < 1 || lx > meter_width - 1 || y < 1 || y > meter_height - 1)
                    c = Colour::bytes(40, 26, 14);
                return 1.0f;
            }
            // The colour depends on the height in the tube and not on the frame, so a rising level
            // uncovers a fixed scale. Both halves meet in the same yellow at 0.5.
            float height_share = (tube_bottom - y) / tube_height;
            Colour fill = height_share < 0.5f
                              ? Colour::bytes(60, 220, 80).mixed_with(Colour::bytes(250, 220, 50), height_share * 2)
                              : Colour::bytes(250, 220, 50).mixed_with(Colour::bytes(250, 60, 40), height_share * 2 - 1);
            float across = std::sin(((lx - tube_left) / tube_width) * pi);
            Colour empty = Colour::bytes(24, 20, 30).mixed_with(Colour::bytes(60, 56, 70), across * 0.5f);
            fill = fill.scaled(0.65f + 0.35f * across);
            // Lets the surface rise by parts of a pixel: with the level at 22.2, y = 22.5 is 0.8
            // filled and y = 21.5 is empty.
            float filled = std::max(0.0f, std::min(1.0f, y + 0.5f - level));
            c = empty.mixed_with(fill, filled);
            // Marks every quarter.
            if (int(lx) == tube_left + 1 && int(y - tube_top) % 6 == 0)
                c = c.mixed_with(Colour::bytes(255, 255, 255), 0.35f);
            return 1.0f;
        });
    }
    return meter;
}
