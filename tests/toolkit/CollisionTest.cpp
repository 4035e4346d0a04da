// The four collision tests and get_pixel_32, at 32 and 16 bits per pixel.
// Pixel tests only find hits on 4-byte frames; at 16 bits they answer false.
#include "KoSprite.h"
#include "ToolkitFixtures.h"

namespace {

// The four sheets are 10 x 10 frames in white and magenta, and keyed() makes the magenta
// see-through. A sheet thus fixes which pixels can collide, while the boxes keep the same size in
// each case.
class Collision : public DepthTest {
protected:
    void SetUp() override
    {
        DepthTest::SetUp();
        solid = Picture(10, 10, colours::white).save(dir, "solid.bmp");
        clear_frame = Picture(10, 10, colours::magenta).save(dir, "clear.bmp");
        dot_a = Picture(10, 10, colours::magenta).pixel(5, 5, colours::white).save(dir, "a.bmp");
        dot_b = Picture(10, 10, colours::magenta).pixel(2, 3, colours::green).save(dir, "b.bmp");
    }

    // The key has to match the magenta painted into the sheets. The solid sheet has none of it, so
    // keying that one leaves all 100 pixels opaque.
    static void keyed(KoSprite& sprite) { sprite.set_transparent_colour(255, 0, 255); }

    std::string solid, clear_frame, dot_a, dot_b;
};
INSTANTIATE_AT_BOTH_DEPTHS(Collision);

// Two world positions and the answers expected there. The answer for pixels is the one for 4-byte
// frames; the test turns it to false at other depths.
struct Placement {
    float ax, ay, bx, by;
    bool bb, bb_80, pixels;
};

// Labels a failing row by its positions, since the rows have no names. std::to_string prints six
// decimals, so 10.9 appears as 10.900000.
std::string describe(const Placement& p)
{
    return "(" + std::to_string(p.ax) + ", " + std::to_string(p.ay) + ") and (" +
           std::to_string(p.bx) + ", " + std::to_string(p.by) + ")";
}

// Two opaque 10 x 10 sprites (margins 1), wherever they stand.
TEST_P(Collision, BoxesAndPixelsOfTwoSolidSprites)
{
    // Boxes count as meeting when their edges are equal: 0 to 10 meets 10 to 20, though the last
    // pixel column of the first is 9. With a margin of 1 the reduced boxes run from 1 to 9, so a
    // sprite at 8 (9 to 17) still touches and one at 9 (10 to 18) does not. Fractions are cut
    // towards zero: 10.9 gives 10 and -5.5 gives -5.
    const Placement placements[] = {
        {0, 0, 10, 0, true, false, false},  // touching across: no common column
        {0, 0, 11, 0, false, false, false},
        {0, 0, 8, 0, true, true, true},     // reduced boxes touch
        {0, 0, 9, 0, true, false, true},
        {0, 0, 0, 10, true, false, false},  // touching vertically: no common row
        {0, 0, 0, 11, false, false, false},
        {0, 0, 0, 8, true, true, true},
        {0, 0, 0, 9, true, false, true},
        {0, 0, 0, 0, true, true, true},
        {0, 0, 9, 9, true, false, true},    // one common pixel
        {10.9f, 0, 0, 0, true, false, false}, // left edge 10
        {10.9f, 0, 1, 0, true, false, true}, // one common column
        {100, 100, 0, 0, false, false, false},
        // Partly or wholly left of or above the origin: signed boxes.
        {-5, -5, 0, 0, true, true, true},
        {-5.5f, 0, 0, 0, true, true, true},  // left -5
        {-10, 0, 0, 0, true, false, false},  // touching at x 0
        {-11, 0, 0, 0, false, false, false},
        {0, -10, 0, 0, true, false, false},
        {0, -11, 0, 0, false, false, false},
        {-20, -20, -15, -15, true, true, true},
        {-20, -20, -11, -11, true, false, true},
        {-20, -20, -9, -9, false, false, false},
        {-20, -20, 5, -20, false, false, false},
        {-2000000, 0, 0, 0, false, false, false},
        {0, 0, 3, -300, false, false, false},
    };
    for (const Placement& p : placements) {
        SCOPED_TRACE(describe(p));
        KoSprite a(solid.c_str(), 1);
        KoSprite b(solid.c_str(), 1);
        keyed(a);
        keyed(b);
        // Positions go straight into the fields, so that a fraction such as 10.9 reaches the
        // collision tests unrounded.
        a.x = p.ax;
        a.y = p.ay;
        b.x = p.bx;
        b.y = p.by;
        // The box answers hold at both depths, but a pixel hit can be expected only where frames
        // have 4 bytes a pixel.
        bool pixels = p.pixels && four_bytes();
        // Each test is asked in both directions, because the answer must not depend on which
        // sprite is the caller.
        EXPECT_EQ(a.bb_collision(&b), p.bb);
        EXPECT_EQ(b.bb_collision(&a), p.bb);
        EXPECT_EQ(a.bb_80_collision(&b), p.bb_80);
        EXPECT_EQ(b.bb_80_collision(&a), p.bb_80);
        EXPECT_EQ(a.pp_collision(&b), pixels);
        EXPECT_EQ(b.pp_collision(&a), pixels);
        EXPECT_EQ(a.pp_slow_collision(&b), pixels);
        EXPECT_EQ(b.pp_slow_collision(&a), pixels);
        // The tests change nothing.
        EXPECT_EQ(a.x, p.ax);
        EXPECT_EQ(b.y, p.by);
    }
}

TEST_P(Collision, AnInvisibleSpriteNeverCollides)
{
    // Round 0 hides a, round 1 hides b and round 2 hides both. Neither sprite is moved, so they
    // lie exactly on each other and being hidden is the one reason for them not to meet.
    for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE(which);
        KoSprite a(solid.c_str(), 1);
        KoSprite b(solid.c_str(), 1);
        keyed(a);
        keyed(b);
        if (which != 1)
            a.make_invisible();
        if (which != 0)
            b.make_invisible();
        EXPECT_FALSE(a.bb_collision(&b));
        EXPECT_FALSE(b.bb_collision(&a));
        EXPECT_FALSE(a.bb_80_collision(&b));
        EXPECT_FALSE(b.bb_80_collision(&a));
        EXPECT_FALSE(a.pp_collision(&b));
        EXPECT_FALSE(b.pp_collision(&a));
        EXPECT_FALSE(a.pp_slow_collision(&b));
        EXPECT_FALSE(b.pp_slow_collision(&a));
    }
}

// Opaque at (5, 5) of one frame and (2, 3) of the other.
TEST_P(Collision, DisjointOpaquePixelsMeetOnlyWhenMovedOntoEachOther)
{
    KoSprite a(dot_a.c_str(), 1);
    KoSprite b(dot_b.c_str(), 1);
    keyed(a);
    keyed(b);
    // Drawn once first, so the frames have been run-length encoded.
    a.draw();
    b.draw();
    a.set_world_position(10, 10);
    b.set_world_position(10, 10);
    // The boxes coincide, yet a's dot is at world (15, 15) and b's at (12, 13), so the pixel tests
    // must say no where the box test says yes.
    EXPECT_TRUE(a.bb_collision(&b));
    EXPECT_FALSE(a.pp_collision(&b));
    EXPECT_FALSE(a.pp_slow_collision(&b));
    EXPECT_FALSE(b.pp_collision(&a));

    b.set_world_position(13, 12); // b's (2, 3) is now world (15, 15)
    EXPECT_EQ(a.pp_collision(&b), four_bytes());
    EXPECT_EQ(a.pp_slow_collision(&b), four_bytes());
    EXPECT_EQ(b.pp_collision(&a), four_bytes());
    EXPECT_EQ(b.pp_slow_collision(&a), four_bytes());

    // One row further down, b's dot is at (15, 16), just below a's. A near miss must not count as
    // a hit.
    b.set_world_position(13, 13);
    EXPECT_FALSE(a.pp_collision(&b));
    EXPECT_FALSE(a.pp_slow_collision(&b));

    // Both frames still draw as before.
    clear();
    // The world position has to be turned into a screen position before drawing, or the move to
    // (10, 10) would not show in the pixels read below.
    a.map_world_to_screen();
    a.draw();
    // The dot at (5, 5) lands on (15, 15). Its left neighbour is keyed magenta and must leave the
    // background showing, which proves that the key survived the collision tests.
    EXPECT_EQ(at(15, 15), shown(colours::white));
    EXPECT_EQ(at(14, 15), shown(colours::background));
}

TEST_P(Collision, AFrameThatIsAllTransparentNeverCollides)
{
    KoSprite ghost(clear_frame.c_str(), 1);
    KoSprite wall(solid.c_str(), 1);
    keyed(ghost);
    keyed(wall);
    // The boxes overlap at each of these offsets, down to a single shared pixel at 9. The box test
    // therefore answers true throughout, and the pixel tests can say no only because the ghost has
    // nothing opaque.
    for (Sint32 offset : {0, 3, -3, 9}) {
        SCOPED_TRACE(offset);
        wall.set_world_position(offset, offset);
        EXPECT_TRUE(ghost.bb_collision(&wall));
        EXPECT_FALSE(ghost.pp_collision(&wall));
        EXPECT_FALSE(wall.pp_collision(&ghost));
        EXPECT_FALSE(ghost.pp_slow_collision(&wall));
        EXPECT_FALSE(wall.pp_slow_collision(&ghost));
    }
}

TEST_P(Collision, TheFrameShownIsTheOneTested)
{
    // Frame 0 transparent, frame 1 opaque.
    std::string sheet = Picture(20, 10, colours::white).rect(0, 0, 10, 10, colours::magenta)
                            .save(dir, "two.bmp");
    // The sheet is 20 wide and cut into two frames of 10, so each frame has one colour throughout.
    KoSprite sprite(sheet.c_str(), 2);
    KoSprite wall(solid.c_str(), 1);
    keyed(sprite);
    keyed(wall);
    // A new sprite shows frame 0, which is see-through. Nothing but the frame number changes
    // before the next check, so a hit there must come from frame 1.
    EXPECT_FALSE(sprite.pp_collision(&wall));
    sprite.set_currentFrame(1);
    EXPECT_EQ(sprite.pp_collision(&wall), four_bytes());
    EXPECT_EQ(sprite.pp_slow_collision(&wall), four_bytes());
}

TEST_P(Collision, ASpriteMeetsItself)
{
    // Caller and argument are the same object here, so the pixel tests have to cope with both
    // frames being one surface.
    KoSprite sprite(solid.c_str(), 1);
    keyed(sprite);
    EXPECT_TRUE(sprite.bb_collision(&sprite));
    EXPECT_EQ(sprite.pp_collision(&sprite), four_bytes());
    EXPECT_EQ(sprite.pp_slow_collision(&sprite), four_bytes());
}

TEST_P(Collision, GetPixel32)
{
    KoSprite dot(dot_a.c_str(), 1);
    KoSprite never_keyed(solid.c_str(), 1);
    keyed(dot);
    const Uint32 white = SDL_MapRGB(video()->format, 255, 255, 255);
    if (four_bytes()) {
        // The top byte is masked off on both sides, as it holds no colour and may differ between
        // the frame and the mapped value.
        EXPECT_EQ(dot.get_pixel_32(5, 5) & 0x00FFFFFF, white & 0x00FFFFFF);
        EXPECT_EQ(dot.get_pixel_32(0, 0), dot.transparent_colour);
        EXPECT_EQ(dot.get_pixel_32(9, 9), dot.transparent_colour);
        // A sprite that was never given a key still has a transparent_colour, and opaque white
        // must not be mistaken for it.
        EXPECT_NE(never_keyed.get_pixel_32(3, 3), never_keyed.transparent_colour);
    } else {
        // Without 4-byte pixels even the opaque dot at (5, 5) reads as see-through. That is why
        // the pixel tests find no hits at this depth.
        for (Uint32 column : {0u, 5u, 9u}) {
            EXPECT_EQ(dot.get_pixel_32(column, 5), dot.transparent_colour);
            EXPECT_EQ(never_keyed.get_pixel_32(column, 5), never_keyed.transparent_colour);
        }
    }
}

// A pixel outside the frame reads as see-through at any depth, and nothing
// past the frame is read: the frame is 10 x 10.
TEST_P(Collision, GetPixel32OutsideTheFrameIsSeeThrough)
{
    KoSprite never_keyed(solid.c_str(), 1);
    struct Case {
        Uint32 x, y;
    };
    // Column 10 and row 10 are the first ones outside. 0xFFFFFFFF is what -1 becomes as a Uint32:
    // adding 1 to it wraps to 0, so a range check written that way would let it through.
    for (Case c : {Case{10, 0}, Case{0, 10}, Case{10, 10}, Case{9, 1000000}, Case{0xFFFFFFFFu, 0},
                   Case{0, 0xFFFFFFFFu}}) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(never_keyed.get_pixel_32(c.x, c.y), never_keyed.transparent_colour);
    }
}

} // namespace
