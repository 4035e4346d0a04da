/*
 * Paints a night city from back to front on one canvas, each layer blended over the ones before
 * it. The sky covers the whole canvas first, then come stars, moon and the rows of buildings, so
 * the order of calls decides what hides what. The stars and each row draw from their own generator
 * with a fixed seed, and the order of draws shapes the picture: an extra draw shifts the ones that
 * follow in that layer.
 */
#include "CityPicture.h"

#include <algorithm>
#include <cmath>

#include "PictureSizes.h"
#include "Random.h"

namespace {

const Colour sky_top = Colour::bytes(4, 6, 24);
const Colour sky_middle = Colour::bytes(18, 22, 62);
const Colour horizon_glow = Colour::bytes(92, 58, 88);
const Colour snow_white = Colour::bytes(226, 234, 248);

// One row of buildings, further rows paler and bluer in the haze.
struct Skyline {
    int ground;           // where the row stands
    int lowest, highest;  // building heights
    int narrowest, widest;
    Colour body;
    // Used as the chance that a single window is lit, so the actual share varies from building to
    // building.
    float lit_share;      // how many windows are lit
    // The weight of the light colour over the glass, before a random dimming in paint_window.
    float window_light;   // how bright the lit ones are
    int window_w, window_h, window_gap;
    std::uint32_t seed;
};

// Furthest row first, since paint_city paints them in this order and nearer rows must cover the
// ones behind. The values follow the field order of Skyline.
const Skyline skylines[] = {
    {176, 40, 124, 12, 26, Colour::bytes(30, 34, 70), 0.35f, 0.55f, 1, 1, 3, 11},
    {186, 36, 86, 18, 36, Colour::bytes(20, 22, 46), 0.40f, 0.8f, 2, 2, 4, 23},
    {200, 26, 64, 22, 44, Colour::bytes(11, 11, 24), 0.45f, 1.0f, 3, 3, 5, 37},
};

void paint_sky(Canvas& city)
{
    city.paint_box(0, 0, city.width() - 1, city.height() - 1, [](float, float y, Colour& c) {
        // The gradient changes colours at t = 0.6, which is y = 102, and reaches the full horizon
        // glow at y = 170; below that the clamp holds it.
        float t = y / 170.0f;
        c = t < 0.6f ? sky_top.mixed_with(sky_middle, t / 0.6f)
                     : sky_middle.mixed_with(horizon_glow, std::min(1.0f, (t - 0.6f) / 0.4f));
        return 1.0f;
    });
    // Soft bands of cloud lit from below by the city.
    city.paint_box(0, 20, city.width() - 1, 150, [](float x, float y, Colour& c) {
        c = Colour::bytes(70, 60, 100);
        // Stretching y squeezes the noise vertically, so the patches come out as flat bands.
        float n = Random::smooth_noise(x, y * 3.0f, 48.0f, 5) * 0.7f + Random::smooth_noise(x, y * 2.0f, 17.0f, 6) * 0.3f;
        // Noise under 0.55 leaves clear sky, and the last factor thins the cloud towards the top:
        // noise 0.75 at y = 75 gives an opacity of 0.05.
        return std::max(0.0f, n - 0.55f) * 0.5f * (y / 150.0f);
    });
}

void paint_stars(Canvas& city)
{
    Random random(77);
    for (int i = 0; i < 90; ++i) {
        int x = random.whole_between(0, city.width() - 1);
        int y = random.whole_between(0, 110);
        // Stars fade towards the horizon: at y = 70 the factor is one half.
        float brightness = random.between(0.25f, 1.0f) * (1.0f - float(y) / 140.0f);
        Colour tint = Colour::bytes(255, 250, 230).mixed_with(Colour::bytes(190, 210, 255), random.between(0, 1));
        city.blend(x, y, tint, brightness);
        // The height factor falls to 0.8 at y = 28, so just the stars above that row can get the
        // four faint arms. Arms that leave the canvas are clipped by blend.
        if (brightness > 0.8f) {
            for (int d = -1; d <= 1; d += 2) {
                city.blend(x + d, y, tint, brightness * 0.35f);
                city.blend(x, y + d, tint, brightness * 0.35f);
            }
        }
    }
}

void paint_moon(Canvas& city)
{
    const float cx = 56, cy = 36, r = 11;
    city.glow(cx, cy, 34, Colour::bytes(150, 160, 210), 0.35f);
    city.fill_disc(cx, cy, r, Colour::bytes(244, 238, 212));
    // Grey seas on the moon's face.
    city.paint_box(int(cx - r), int(cy - r), int(cx + r), int(cy + r), [&](float x, float y, Colour& c) {
        c = Colour::bytes(196, 190, 176);
        float d = std::hypot(x - cx, y - cy);
        // Stopping half a pixel inside the rim keeps the grey off the disc's soft edge.
        if (d > r - 0.5f)
            return 0.0f;
        return std::max(0.0f, Random::smooth_noise(x, y, 4.0f, 9) - 0.5f) * 1.2f;
    });
}

// A window of a building: lit in warm or cool light, or dark glass.
void paint_window(Canvas& city, int x, int y, const Skyline& row, Random& random)
{
    Colour glass = row.body.mixed_with(Colour::bytes(60, 70, 110), 0.25f);
    if (random.between(0, 1) < row.lit_share) {
        // The limits split the lit windows into 70% yellow, 18% orange and 12% cool blue.
        float pick = random.between(0, 1);
        Colour light = pick < 0.7f ? Colour::bytes(255, 214, 120)
                     : pick < 0.88f ? Colour::bytes(255, 170, 90)
                                    : Colour::bytes(170, 210, 255);
        glass = glass.mixed_with(light, row.window_light * random.between(0.7f, 1.0f));
    }
    city.fill_rect(x, y, row.window_w, row.window_h, glass);
}

void paint_building(Canvas& city, int left, int width, int top, const Skyline& row, Random& random)
{
    // The wall ends at row ground + 60 whatever the building's height, since the extra length is
    // counted from top. In the nearest row that is 260, past the bottom of the screen, and blend
    // drops the rest.
    city.fill_rect(left, top, width, row.ground - top + 60, row.body);
    // A lighter left edge gives the block some depth.
    city.fill_rect(left, top, 1, row.ground - top + 60, row.body.mixed_with(Colour::bytes(80, 90, 140), 0.3f));
    // Snow along the roof.
    city.fill_rect(left, top - 1, width, 2, snow_white, 0.85f);
    city.blend(left + random.whole_between(1, width - 2), top + 1, snow_white, 0.6f);
    int step_x = row.window_w + row.window_gap, step_y = row.window_h + row.window_gap + 1;
    // Width 26 with 3-pixel windows and gaps of 5 gives a step of 8 and (26 - 5) / 8 = 2 columns.
    // The last column needs no gap after it, so the gap is added back before halving: the margin
    // is (26 - 16 + 5) / 2 = 7, leaving 7 pixels on the left and 8 on the right.
    int columns = (width - row.window_gap) / step_x;
    int margin = (width - columns * step_x + row.window_gap) / 2;
    for (int y = top + row.window_gap + 1; y + row.window_h < row.ground + 40; y += step_y)
        for (int c = 0; c < columns; ++c)
            paint_window(city, left + margin + c * step_x, y, row, random);
    if (random.between(0, 1) < 0.3f) {
        // An aerial with a red warning light.
        int ax = left + width / 2;
        // The half pixel puts the line on the column's centre, so it fills one sharp column
        // instead of smearing over two.
        city.line(float(ax) + 0.5f, float(top), float(ax) + 0.5f, float(top - 9), 1.0f, row.body);
        city.glow(float(ax) + 0.5f, float(top - 9), 3.0f, Colour::bytes(255, 60, 50), 0.9f);
    }
}

void paint_skyline(Canvas& city, const Skyline& row)
{
    Random random(row.seed);
    // Starting up to 10 pixels off screen lets the left border cut through a building.
    for (int left = -random.whole_between(0, 10); left < city.width();) {
        int width = random.whole_between(row.narrowest, row.widest);
        int top = row.ground - random.whole_between(row.lowest, row.highest);
        paint_building(city, left, width, top, row, random);
        // Neighbours overlap by up to 4 pixels or leave a gap of up to 3. The narrowest building
        // is 12 wide, so left still moves on by at least 8 and the loop ends.
        left += width + random.whole_between(-4, 3);
    }
    // Haze at the foot of the row, lit by the streets.
    city.paint_box(0, row.ground - 30, city.width() - 1, row.ground + 20, [&](float, float y, Colour& c) {
        c = Colour::bytes(120, 80, 90);
        float d = std::fabs(y - float(row.ground)) / 30.0f;
        // The haze is strongest at the ground line, 0.18, and half that 15 rows away. It is laid
        // before the next row is painted, so nearer buildings stand clear in front of it.
        return std::max(0.0f, 1.0f - d) * 0.18f;
    });
}

} // namespace

Canvas paint_city()
{
    Canvas city(layout::screen_width, layout::screen_height);
    paint_sky(city);
    paint_stars(city);
    paint_moon(city);
    for (const Skyline& row : skylines)
        paint_skyline(city, row);
    return city;
}
