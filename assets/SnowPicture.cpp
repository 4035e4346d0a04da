/*
 * Paints the snowflake strip: the falling flake in frame 0, then one sparkle per following frame,
 * taken in order from the twinkle table.
 */
#include "SnowPicture.h"

#include "PictureSizes.h"

using namespace layout;

namespace {

// How far the sparkle's arms reach on each twinkle frame, and its tint.
struct Sparkle {
    float arm, diagonal;
    Colour tint;
};

// paint_snow reads entry frame - 1, so the table needs one entry for each frame after the first.
const Sparkle twinkle[] = {
    {0.5f, 0.0f, Colour::bytes(220, 235, 255)}, {1.0f, 0.3f, Colour::bytes(255, 250, 220)},
    {2.0f, 0.9f, Colour::bytes(255, 255, 245)}, {1.0f, 0.5f, Colour::bytes(210, 230, 255)},
    {0.5f, 0.0f, Colour::bytes(200, 215, 255)},
};

void paint_sparkle(Canvas& snow, int x0, const Sparkle& sparkle)
{
    const int c = flake_size / 2;
    snow.blend(x0 + c, c, sparkle.tint, 1.0f);
    // Two steps from the centre pixel 2 reach the edges of a 5 pixel frame; a third would spill
    // into the neighbouring frame.
    for (int d = 1; d <= 2; ++d) {
        // What is left of the arm at this step: an arm of 2.0 gives strengths 0.85 and 0.425,
        // while 0.5 gives a single 0.425.
        float arm = sparkle.arm - float(d - 1);
        if (arm <= 0.0f)
            break;
        float strength = arm >= 1.0f ? 0.85f / float(d) : arm * 0.85f;
        snow.blend(x0 + c + d, c, sparkle.tint, strength);
        snow.blend(x0 + c - d, c, sparkle.tint, strength);
        snow.blend(x0 + c, c + d, sparkle.tint, strength);
        snow.blend(x0 + c, c - d, sparkle.tint, strength);
    }
    for (int dx = -1; dx <= 1; dx += 2)
        for (int dy = -1; dy <= 1; dy += 2)
            snow.blend(x0 + c + dx, c + dy, sparkle.tint, sparkle.diagonal);
}

} // namespace

Canvas paint_snow()
{
    Canvas snow(flake_size * flake_frames, flake_size);
    // The falling flake: a bright centre in a soft round edge.
    snow.fill_disc(2.5f, 2.5f, 1.9f, Colour::bytes(200, 215, 240), 0.9f);
    snow.blend(2, 2, Colour::bytes(250, 252, 255));
    for (int frame = 1; frame < flake_frames; ++frame)
        paint_sparkle(snow, frame * flake_size, twinkle[frame - 1]);
    return snow;
}
