#include "BulbPictures.h"

#include <algorithm>
#include <cmath>

#include "PictureSizes.h"

using namespace layout;

namespace {

struct Glass {
    Colour edge, body, core;
    float core_size;  // 0 for unlit glass
    float glint_x;    // where the highlight sits, 0 left .. 1 right
};

// A bulb in the box (x0, y0, w, h): a round glass above a screw base.
void paint_bulb_shape(Canvas& canvas, float x0, float y0, float w, float h, const Glass& glass)
{
    const float base_height = std::round(h * 0.3f);
    const float glass_height = h - base_height + 1.0f;
    const float cx = x0 + w * 0.5f, cy = y0 + glass_height * 0.45f;
    const float rx = w * 0.5f - 0.3f, ry = glass_height * 0.45f;
    canvas.paint_box(int(x0), int(y0), int(x0 + w) - 1, int(y0 + glass_height), [&](float x, float y, Colour& c) {
        // An egg narrowing into the neck.
        float narrow = y > cy ? 1.0f - 0.45f * (y - cy) / (glass_height - (cy - y0)) : 1.0f;
        float dx = (x - cx) / (rx * narrow), dy = (y - cy) / (y > cy ? glass_height - (cy - y0) : ry);
        float d = std::sqrt(dx * dx + dy * dy);
        c = glass.body.mixed_with(glass.edge, std::min(1.0f, d * d));
        if (glass.core_size > 0.0f)
            c = c.mixed_with(glass.core, std::max(0.0f, 1.0f - d / glass.core_size));
        float gx = (x - (x0 + w * glass.glint_x)) / 1.6f, gy = (y - (y0 + glass_height * 0.28f)) / 2.2f;
        c = c.mixed_with(Colour::bytes(250, 250, 244), std::max(0.0f, 0.9f - (gx * gx + gy * gy)));
        return std::max(0.0f, std::min(1.0f, (1.0f - d) * std::min(rx, ry) + 0.5f));
    });
    // The screw base: brass rings and a dark contact at the bottom.
    const float base_top = y0 + h - base_height, base_half = w * 0.27f;
    for (int row = 0; row < int(base_height); ++row) {
        float y = base_top + float(row);
        bool last = row == int(base_height) - 1;
        float half = last ? base_half * 0.55f : base_half;
        Colour ring = last ? Colour::bytes(50, 40, 30)
                           : (row % 2 ? Colour::bytes(150, 120, 60) : Colour::bytes(220, 190, 110));
        canvas.paint_box(int(cx - half) - 1, int(y), int(cx + half), int(y), [&](float x, float, Colour& c) {
            float across = (x - cx) / half;
            c = ring.mixed_with(Colour::bytes(70, 50, 30), std::max(0.0f, across) * 0.6f);
            return std::max(0.0f, std::min(1.0f, half - std::fabs(x - cx) + 0.5f));
        });
    }
}

} // namespace

Canvas paint_bulb()
{
    Canvas bulbs(bulb_width * 2, bulb_height);
    for (int frame = 0; frame < 2; ++frame) {
        Glass clear{Colour::bytes(120, 140, 170), Colour::bytes(210, 222, 236), Colour{}, 0.0f,
                    frame == 0 ? 0.32f : 0.62f};
        paint_bulb_shape(bulbs, float(frame * bulb_width), 0.0f, float(bulb_width), float(bulb_height), clear);
        // The filament, a little loop of wire.
        float cx = frame * bulb_width + bulb_width * 0.5f;
        bulbs.line(cx - 1.5f, 6.5f, cx + 1.5f, 6.5f, 0.8f, Colour::bytes(150, 110, 80), 0.8f);
        bulbs.line(cx - 1.5f, 6.5f, cx - 0.5f, 9.5f, 0.6f, Colour::bytes(150, 130, 110), 0.6f);
        bulbs.line(cx + 1.5f, 6.5f, cx + 0.5f, 9.5f, 0.6f, Colour::bytes(150, 130, 110), 0.6f);
    }
    return bulbs;
}

Canvas paint_socket()
{
    Canvas sockets(socket_width * 2, socket_height);
    const Colour gold = Colour::bytes(255, 222, 110);
    for (int frame = 0; frame < 2; ++frame) {
        float x0 = float(frame * socket_width);
        float cx = x0 + socket_width * 0.5f;
        // The marker: a ring of dots around where the bulb goes, bright on
        // the first frame, dim and turned on the second.
        const int dots = 16;
        for (int i = 0; i < dots; ++i) {
            float a = (float(i) + (frame ? 0.5f : 0.0f)) * 2.0f * 3.14159265f / dots;
            float x = cx + std::sin(a) * (socket_width * 0.5f - 2.0f);
            float y = socket_height * 0.5f - std::cos(a) * (socket_height * 0.5f - 2.0f);
            sockets.fill_disc(x + 0.4f, y + 0.5f, 1.5f, Colour::bytes(10, 30, 16), 0.7f);
            sockets.fill_disc(x, y, frame ? 1.0f : 1.3f, frame ? gold.scaled(0.7f) : gold);
        }
        // The holder: a dark green cup with its wire, waiting for a bulb.
        float cup_top = float(light_inset + light_height) - 5.0f;
        sockets.line(x0 + 2.0f, cup_top + 9.0f, cx - 2.0f, cup_top + 6.0f, 1.6f, Colour::bytes(20, 70, 36));
        sockets.line(cx + 2.0f, cup_top + 6.0f, x0 + socket_width - 3.0f, cup_top + 8.0f, 1.6f,
                     Colour::bytes(20, 70, 36));
        sockets.paint_box(int(cx) - 4, int(cup_top), int(cx) + 3, int(cup_top) + 6, [&](float x, float y, Colour& c) {
            float across = (x - cx) / 4.0f;
            c = Colour::bytes(30, 100, 50).mixed_with(Colour::bytes(10, 40, 20), (across + 1.0f) * 0.5f);
            if (y < cup_top + 1.0f)
                c = Colour::bytes(12, 30, 16);
            float half = 4.0f - (y - cup_top) * 0.35f;
            return std::max(0.0f, std::min(1.0f, half - std::fabs(x - cx) + 0.5f));
        });
        if (frame == 0)
            sockets.glow(cx, cup_top - 5.0f, 6.0f, gold, 0.35f);
    }
    return sockets;
}

Canvas paint_lights()
{
    const Colour colours[][2] = {
        {Colour::bytes(220, 20, 30), Colour::bytes(255, 190, 170)},
        {Colour::bytes(240, 150, 10), Colour::bytes(255, 240, 170)},
        {Colour::bytes(30, 80, 240), Colour::bytes(190, 220, 255)},
        {Colour::bytes(20, 200, 90), Colour::bytes(200, 255, 210)},
    };
    Canvas lights(light_width * 8, light_height);
    for (int frame = 0; frame < 8; ++frame) {
        const Colour* pair = colours[frame / 2];
        bool bright = frame % 2 == 0;
        Glass lit{pair[0].scaled(bright ? 0.75f : 0.45f), bright ? pair[0] : pair[0].scaled(0.7f), pair[1],
                  bright ? 0.75f : 0.3f, 0.3f};
        paint_bulb_shape(lights, float(frame * light_width), 0.0f, float(light_width), float(light_height), lit);
    }
    return lights;
}

Canvas paint_hand()
{
    Canvas hand(hand_width, hand_height);
    const Colour skin = Colour::bytes(240, 190, 156), shade = Colour::bytes(168, 104, 80);
    const Colour sleeve = Colour::bytes(170, 24, 36), fur = Colour::bytes(246, 244, 236);
    // The sleeve of a red sweater with a white cuff, from the lower right.
    hand.line(34.0f, 32.0f, 27.0f, 24.0f, 15.0f, sleeve.scaled(0.7f));
    hand.line(34.0f, 31.0f, 27.5f, 23.5f, 13.0f, sleeve);
    hand.line(32.0f, 26.0f, 36.0f, 30.0f, 2.0f, Colour::bytes(220, 70, 80), 0.8f);
    hand.line(26.5f, 29.0f, 19.0f, 19.5f, 4.5f, fur.scaled(0.8f));
    hand.line(26.0f, 28.5f, 18.8f, 19.2f, 3.4f, fur);
    // The palm under the bulb's base, outlined so it reads on any floor.
    hand.fill_ellipse(11.5f, 22.5f, 10.5f, 4.5f, shade);
    hand.fill_ellipse(11.5f, 22.0f, 9.5f, 3.6f, skin);
    // Three fingers curled up the right of the base, one above the other.
    for (int finger = 0; finger < 3; ++finger) {
        float y = 14.5f + finger * 2.8f;
        hand.line(20.5f, y + 1.5f, 16.2f, y, 3.4f, shade);
        hand.line(20.2f, y + 1.3f, 16.6f, y + 0.1f, 2.4f, skin);
    }
    // The thumb up the left of the base, its nail catching the light.
    hand.line(2.8f, 23.0f, 4.6f, 13.5f, 4.2f, shade);
    hand.line(2.7f, 22.5f, 4.5f, 13.8f, 3.0f, skin);
    hand.fill_ellipse(4.9f, 13.6f, 1.0f, 1.3f, Colour::bytes(252, 222, 214));
    return hand;
}

Canvas paint_icon(int size)
{
    // Drawn on a 48-pixel grid, scaled to the size asked for.
    const float unit = float(size) / 48.0f;
    Canvas icon(size, size);
    icon.fill_rect(0, 0, size, size, Colour::bytes(16, 20, 48));
    icon.glow(24.0f * unit, 19.0f * unit, 24.0f * unit, Colour::bytes(255, 214, 110), 0.6f);
    Glass lit{Colour::bytes(250, 190, 50), Colour::bytes(255, 150, 20), Colour::bytes(255, 252, 220), 0.8f, 0.3f};
    paint_bulb_shape(icon, 12.0f * unit, 4.0f * unit, 24.0f * unit, 40.0f * unit, lit);
    return icon;
}
