// Sprite sheets, frames, visibility, drawing and the colour key.
#include <cmath>
#include <cstring>
#include <vector>

#include "KoFont.h"
#include "KoSprite.h"
#include "ToolkitFixtures.h"

namespace {

class SpriteFrames : public DepthTest {};
INSTANTIATE_AT_BOTH_DEPTHS(SpriteFrames);

// Neighbouring frames get different colours, so a frame cut from the wrong place shows up as the
// wrong colour. Six are enough for the largest grid here, 3 by 2.
const Rgb frame_colours[] = {colours::red,    colours::green, colours::blue,
                             colours::yellow, colours::magenta, colours::cyan};

// A new sprite is shown at the world's origin on its first frame and
// neither moves nor animates until it is told to; its timers count from
// SDL's clock at construction.
TEST_P(SpriteFrames, ANewSpriteStandsStillOnItsFirstFrame)
{
    Picture picture(40, 10);
    for (int frame = 0; frame < 4; ++frame)
        picture.rect(frame * 10, 0, 10, 10, frame_colours[frame]);
    std::string sheet = picture.save(dir, "sheet.bmp");
    Uint32 before = SDL_GetTicks();
    KoSprite sprite(sheet.c_str(), 4);
    Uint32 after = SDL_GetTicks();
    // The unknown stamp is bracketed between two readings of SDL's clock. The unsigned differences
    // hold across a wrap, and a stamp from before the first reading would turn into a huge number
    // and fail.
    for (Uint32 stamp : {sprite.last_move_ticks, sprite.last_animate_ticks, sprite.last_accelerate_ticks})
        EXPECT_LE(stamp - before, after - before);
    // Pass 0 draws a sprite that has never been updated; the later passes draw it after an update
    // with 1000 ms gone by, which must change nothing while no timer is armed.
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        clear();
        sprite.draw();
        EXPECT_EQ(at(0, 0), shown(colours::red));
        EXPECT_EQ(at(9, 9), shown(colours::red));
        EXPECT_EQ(at(10, 0), shown(colours::background));
        EXPECT_EQ(at(0, 10), shown(colours::background));
        test_clock.advance(1000);
        update_everything(sprite);
    }
}

// A 100-pixel row cut into 3: frames 33 wide, column 99 in none of them.
TEST_P(SpriteFrames, OneRowCutsEqualFramesAndDropsTheRest)
{
    Picture picture(100, 5, colours::white); // column 99 stays white
    for (int frame = 0; frame < 3; ++frame)
        picture.rect(frame * 33, 0, 33, 5, frame_colours[frame]);
    std::string sheet = picture.save(dir, "row.bmp");

    KoSprite sprite(sheet.c_str(), 3);
    ASSERT_EQ(sprite.width, 33);
    ASSERT_EQ(sprite.height, 5);
    ASSERT_EQ(sprite.frame_count, 3u);
    for (Uint32 frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        clear();
        sprite.set_currentFrame(frame);
        sprite.draw();
        // The two opposite corners must have the frame's own colour and the pixels just past them
        // the background: that fixes both the size of the frame and where it was cut. A frame 2
        // cut one column late, for instance, would have the white column 99 at its right edge.
        EXPECT_EQ(at(0, 0), shown(frame_colours[frame]));
        EXPECT_EQ(at(32, 4), shown(frame_colours[frame]));
        EXPECT_EQ(at(33, 0), shown(colours::background));
        EXPECT_EQ(at(0, 5), shown(colours::background));
    }
}

// 3 across, 2 rows: frame column + row * 3 is the cell at (column * width, row * height).
TEST_P(SpriteFrames, GridFramesAreNumberedAlongRows)
{
    // 61 / 3 and 41 / 2 both give 20, so the last column and row belong to no cell. Cell 4 is
    // column 1, row 1: it is painted at (20, 20) and must come back as frame 4.
    Picture picture(61, 41, colours::white); // a spare column and row
    for (int cell = 0; cell < 6; ++cell)
        picture.rect((cell % 3) * 20, (cell / 3) * 20, 20, 20, frame_colours[cell]);
    std::string sheet = picture.save(dir, "grid.bmp");

    KoSprite sprite(sheet.c_str(), 3, 2);
    ASSERT_EQ(sprite.width, 20);
    ASSERT_EQ(sprite.height, 20);
    ASSERT_EQ(sprite.frame_count, 6u);
    EXPECT_EQ(sprite.last_frame, 5u);
    for (Uint32 frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        clear();
        sprite.set_currentFrame(frame);
        sprite.draw();
        EXPECT_EQ(at(0, 0), shown(frame_colours[frame]));
        EXPECT_EQ(at(19, 19), shown(frame_colours[frame]));
        EXPECT_EQ(at(20, 0), shown(colours::background));
        EXPECT_EQ(at(0, 20), shown(colours::background));
    }
}

// True when two surfaces have the same size, format and pixels.
bool same_picture(SDL_Surface* one, SDL_Surface* other)
{
    const SDL_PixelFormat& a = *one->format;
    const SDL_PixelFormat& b = *other->format;
    // The formats are compared first, because equal bytes mean equal colours only when depth and
    // masks agree. Flags and the colour key are left out, so a keyed surface can match an unkeyed
    // one.
    if (one->w != other->w || one->h != other->h || a.BitsPerPixel != b.BitsPerPixel || a.Rmask != b.Rmask ||
        a.Gmask != b.Gmask || a.Bmask != b.Bmask || a.Amask != b.Amask)
        return false;
    std::vector<Uint8> one_pixels = snapshot(one), other_pixels = snapshot(other);
    // Rows are compared over their pixels only. The pitch may include padding with arbitrary bytes
    // and may differ between the surfaces, so each is stepped by its own.
    const size_t row_bytes = size_t(one->w) * a.BytesPerPixel;
    for (int row = 0; row < one->h; ++row)
        if (std::memcmp(&one_pixels[size_t(row) * size_t(one->pitch)], &other_pixels[size_t(row) * size_t(other->pitch)],
                        row_bytes) != 0)
            return false;
    return true;
}

// Sprites of one picture read its file once: cut from the picture, a
// sprite is the sprite cut from the file, with a sheet of its own.
TEST_P(SpriteFrames, ASpriteCutFromAPictureReadIsTheSpriteOfItsFile)
{
    // The cells are 10x4 but painted 9x3, which leaves a white edge in each. White becomes the key
    // below, so pixel (9, 0) of a frame tells whether keying works.
    Picture grid(30, 8, colours::white);
    for (int frame = 0; frame < 6; ++frame)
        grid.rect((frame % 3) * 10, (frame / 3) * 4, 9, 3, frame_colours[frame]);
    std::string sheet = grid.save(dir, "grid.bmp");
    SDL_Surface* picture = ko_load_picture(sheet.c_str());
    ASSERT_NE(picture, nullptr);
    KoSprite from_file(sheet.c_str(), 3, 2);
    KoSprite from_picture(picture, 3, 2);
    from_picture.set_transparent_colour(255, 255, 255);
    EXPECT_NE(from_picture.sheet, picture);
    EXPECT_EQ(picture->flags & SDL_SRCCOLORKEY, 0u) << "keying the sprite keyed the picture it was cut from";
    // The picture is freed before the frames are compared and drawn, so a sprite that still
    // pointed into it would read freed memory. The caller of ko_load_picture owns the surface it
    // gets.
    SDL_FreeSurface(picture);

    EXPECT_EQ(from_picture.width, from_file.width);
    EXPECT_EQ(from_picture.height, from_file.height);
    ASSERT_EQ(from_picture.frame_count, 6u);
    EXPECT_TRUE(same_picture(from_picture.sheet, from_file.sheet));
    for (Uint32 frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_TRUE(same_picture(from_picture.frames[frame], from_file.frames[frame]));
        EXPECT_EQ(from_picture.frames[frame]->flags & SDL_HWSURFACE, from_file.frames[frame]->flags & SDL_HWSURFACE);
        EXPECT_EQ(from_picture.frames[frame]->format->Rmask, video()->format->Rmask);
        clear();
        from_picture.set_currentFrame(frame);
        from_picture.draw();
        EXPECT_EQ(at(0, 0), shown(frame_colours[frame]));
        EXPECT_EQ(at(9, 0), shown(colours::background)) << "the key is not in force";
    }
}

TEST_P(SpriteFrames, SetCurrentFrameClampsToTheLastFrame)
{
    std::string sheet = Picture(6, 2, colours::red).save(dir, "six.bmp");
    KoSprite sprite(sheet.c_str(), 6);
    struct Case {
        Uint32 asked, shown;
    };
    // One sprite serves the whole list, so the last case also shows that after clamping to 5 a
    // valid frame can be chosen again.
    for (Case c : {Case{0, 0}, Case{3, 3}, Case{5, 5}, Case{6, 5}, Case{7, 5},
                   Case{0xFFFFFFFFu, 5}, Case{1, 1}}) {
        SCOPED_TRACE(c.asked);
        sprite.set_currentFrame(c.asked);
        EXPECT_EQ(sprite.get_currentFrame(), c.shown);
        // The frame number and current_surface have to change together.
        EXPECT_EQ(sprite.current_surface, sprite.frames[c.shown]);
    }
}

// Integer division by 10: 19 gives 1, 25 gives 2, and a side under 10 gets no margin.
TEST_P(SpriteFrames, MarginsAreATenthOfTheFrameTruncated)
{
    struct Case {
        int width, height, width_margin, height_margin;
    };
    for (Case c : {Case{10, 9, 1, 0}, Case{9, 25, 0, 2}, Case{100, 10, 10, 1},
                   Case{19, 30, 1, 3}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        std::string sheet = Picture(c.width, c.height, colours::red).save(dir, "margin.bmp");
        KoSprite sprite(sheet.c_str(), 1);
        EXPECT_EQ(sprite.get_width(), c.width);
        EXPECT_EQ(sprite.get_height(), c.height);
        EXPECT_EQ(sprite.width_margin, c.width_margin);
        EXPECT_EQ(sprite.height_margin, c.height_margin);
    }
}

// Screen positions are truncated, and a negative one draws against the edge.
TEST_P(SpriteFrames, DrawingPositionIsTruncatedAndNeverNegative)
{
    std::string sheet = Picture(3, 3, colours::red).save(dir, "dot.bmp");
    KoSprite sprite(sheet.c_str(), 1);
    struct Case {
        float screen_x;
        int left;
    };
    // 12.9 becomes 12 and -3.7 becomes 0. NAN has to be caught before the conversion, since
    // casting it to an integer is undefined in C++; it draws at 0 as well.
    for (Case c : {Case{-3.7f, 0}, Case{12.9f, 12}, Case{0.0f, 0}, Case{-0.0f, 0},
                   Case{-1000.0f, 0}, Case{300.5f, 300}, Case{NAN, 0}}) {
        SCOPED_TRACE(c.screen_x);
        clear();
        // The screen position is set directly, past the mapping from world coordinates. The y of
        // 5.99 truncates to 5, so the dot covers rows 5 to 7, and rows 4 and 8 must stay
        // background.
        sprite.screen_x = c.screen_x;
        sprite.screen_y = 5.99f;
        sprite.draw();
        for (int column = c.left; column < c.left + 3; ++column)
            EXPECT_EQ(at(column, 5), shown(colours::red)) << column;
        EXPECT_EQ(at(c.left + 3, 5), shown(colours::background));
        if (c.left > 0) {
            EXPECT_EQ(at(c.left - 1, 5), shown(colours::background));
        }
        EXPECT_EQ(at(c.left, 4), shown(colours::background));
        EXPECT_EQ(at(c.left, 8), shown(colours::background));
    }
}

TEST_P(SpriteFrames, ASpriteReachingPastTheEdgeIsClipped)
{
    std::string sheet = Picture(3, 3, colours::red).save(dir, "dot.bmp");
    KoSprite sprite(sheet.c_str(), 1);
    // At (318, 238) the dot has two columns and two rows on the 320x240 screen; the third of each
    // is cut off.
    sprite.screen_x = 318.0f;
    sprite.screen_y = 238.0f;
    sprite.draw();
    EXPECT_EQ(at(319, 239), shown(colours::red));
    EXPECT_EQ(at(317, 239), shown(colours::background));
    clear();
    std::vector<Uint8> before = snapshot(video());
    // Squeezed into SDL_Rect's signed 16-bit x, 40000 would turn into -25536.
    sprite.screen_x = 40000.0f; // far beyond a 16-bit rectangle coordinate
    sprite.draw();
    EXPECT_EQ(snapshot(video()), before);
}

TEST_P(SpriteFrames, DrawOntoAnotherSurface)
{
    std::string sheet = Picture(3, 3, colours::red).save(dir, "dot.bmp");
    KoSprite sprite(sheet.c_str(), 1);
    // SDL_DisplayFormat gives a copy of the screen, contents included, which the test owns and
    // must free. It is filled with black so that whatever isn't black afterwards was drawn by the
    // sprite.
    SDL_Surface* target = SDL_DisplayFormat(video());
    ASSERT_NE(target, nullptr);
    TestScreen::fill(target, 0, 0, 0);
    std::vector<Uint8> screen_before = snapshot(video());
    sprite.screen_x = 2.0f;
    sprite.draw_onto(target);
    EXPECT_EQ(TestScreen::rgb_at(target, 2, 0), stored(target, colours::red));
    EXPECT_EQ(TestScreen::rgb_at(target, 1, 0), 0u);
    EXPECT_EQ(snapshot(video()), screen_before);
    SDL_FreeSurface(target);
}

TEST_P(SpriteFrames, AnInvisibleSpriteDrawsNothing)
{
    std::string sheet = Picture(3, 3, colours::red).save(dir, "dot.bmp");
    KoSprite sprite(sheet.c_str(), 1);
    sprite.make_invisible();
    std::vector<Uint8> before = snapshot(video());
    for (float position : {0.0f, 10.0f, -5.0f, 319.0f}) {
        sprite.screen_x = sprite.screen_y = position;
        sprite.draw();
        sprite.draw_onto(video());
    }
    EXPECT_EQ(snapshot(video()), before);
}

// Each call that shows or hides a sprite decides whether it is drawn.
TEST_P(SpriteFrames, ShownOrHiddenAsEachCallSays)
{
    std::string sheet = Picture(3, 3, colours::red).save(dir, "dot.bmp");
    struct Case {
        const char* call;
        bool shown_before;
        void (*call_it)(KoSprite&);
        bool shown_after;
    };
    // Each case starts from the opposite of the state it expects, so a call that did nothing would
    // fail. toggle_visibility returns the new state: false when it has just hidden the sprite.
    const Case cases[] = {
        {"hide", true, [](KoSprite& sprite) { sprite.hide(); }, false},
        {"make_invisible", true, [](KoSprite& sprite) { sprite.make_invisible(); }, false},
        {"make_visible", false, [](KoSprite& sprite) { sprite.make_visible(); }, true},
        {"set_visibility(false)", true, [](KoSprite& sprite) { sprite.set_visibility(false); }, false},
        {"set_visibility(true)", false, [](KoSprite& sprite) { sprite.set_visibility(true); }, true},
        {"toggle_visibility, shown", true, [](KoSprite& sprite) { EXPECT_FALSE(sprite.toggle_visibility()); }, false},
        {"toggle_visibility, hidden", false, [](KoSprite& sprite) { EXPECT_TRUE(sprite.toggle_visibility()); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        KoSprite sprite(sheet.c_str(), 1);
        sprite.set_visibility(c.shown_before);
        c.call_it(sprite);
        EXPECT_EQ(sprite.is_visible(), c.shown_after);
        clear();
        sprite.draw();
        EXPECT_EQ(at(1, 1), shown(c.shown_after ? colours::red : colours::background));
    }
}

// Only the low 8 bits of each component count, and only that exact
// stored colour is see-through.
TEST_P(SpriteFrames, ColourKeyTakesTheLowBitsAndIsExact)
{
    // In 5 bits red 247 is stored as 30 and 255 as 31, so the two stay apart at the lower depths.
    const Rgb near_red{247, 0, 0}; // distinct from red at 15 and 16 bits too
    Picture picture(3, 1);
    picture.pixel(0, 0, colours::red).pixel(1, 0, near_red).pixel(2, 0, colours::black);
    std::string sheet = picture.save(dir, "key.bmp");

    struct Case {
        Sint32 red, green, blue;
        Rgb key;
        int see_through; // the column that is not drawn
    };
    // 511 and -1 both have 255 in their low 8 bits; 256, 512 and -256 have 0. The second and third
    // cases therefore mean plain red, the fourth black.
    for (Case c : {Case{255, 0, 0, colours::red, 0}, Case{511, 0, 0, colours::red, 0},
                   Case{-1, 256, 512, colours::red, 0}, Case{256, 0, -256, colours::black, 2},
                   Case{0, 0, 0, colours::black, 2}}) {
        SCOPED_TRACE(std::to_string(c.red) + "," + std::to_string(c.green) + "," +
                     std::to_string(c.blue));
        const Uint32 key = SDL_MapRGB(video()->format, c.key.r, c.key.g, c.key.b);
        KoSprite sprite(sheet.c_str(), 1);
        sprite.set_transparent_colour(c.red, c.green, c.blue);
        EXPECT_EQ(sprite.transparent_colour, key);
        // Sheet and frames are separate surfaces and each carries its own key, so both have to be
        // set. Keying the sheet alone would leave the drawn frames opaque.
        EXPECT_TRUE(sprite.sheet->flags & SDL_SRCCOLORKEY);
        EXPECT_EQ(sprite.sheet->format->colorkey, key);
        EXPECT_TRUE(sprite.frames[0]->flags & SDL_SRCCOLORKEY);
        EXPECT_EQ(sprite.frames[0]->format->colorkey, key);
        clear();
        sprite.draw();
        const Rgb drawn[] = {colours::red, near_red, colours::black};
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(at(column, 0),
                      shown(column == c.see_through ? colours::background : drawn[column]))
                << column;
        }
    }
}

// Black is stored as pixel value 0. A sprite that was given no key must not treat that value as
// one: both pixels have to cover the background.
TEST_P(SpriteFrames, AnUnkeyedSpriteIsOpaque)
{
    std::string sheet = Picture(2, 1, colours::black).save(dir, "black.bmp");
    KoSprite sprite(sheet.c_str(), 1);
    sprite.draw();
    EXPECT_EQ(at(0, 0), 0u);
    EXPECT_EQ(at(1, 0), 0u);
}

TEST_P(SpriteFrames, EveryFrameIsKeyed)
{
    // Cut into four, each frame is one pixel wide and two high, magenta over green: one pixel to
    // disappear and one to stay.
    Picture picture(4, 2, colours::green);
    picture.rect(0, 0, 4, 1, colours::magenta);
    std::string sheet = picture.save(dir, "keyed.bmp");
    KoSprite sprite(sheet.c_str(), 4);
    sprite.set_transparent_colour(255, 0, 255);
    for (Uint32 frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(sprite.frames[frame]->format->colorkey, sprite.transparent_colour);
        clear();
        sprite.set_currentFrame(frame);
        sprite.draw();
        EXPECT_EQ(at(0, 0), shown(colours::background));
        EXPECT_EQ(at(0, 1), shown(colours::green));
    }
}

// Keyed pictures are copied, never blended: no surface the toolkit makes
// carries per-surface alpha, keyed or not, so every blit takes the plain
// colour-key path on every SDL 1.2 (at 32 bpp the one built on SDL2 blends
// every pixel of a frame that kept it).
TEST_P(SpriteFrames, NoSurfaceBlends)
{
    Picture picture(8, 4, colours::green);
    picture.rect(0, 0, 8, 1, colours::magenta);
    std::string sheet = picture.save(dir, "opaque.bmp");
    KoFont font(sheet.c_str(), dir.path("no-widths.dat").c_str());
    // One sprite cuts the sheet 2 by 2 and the other 4 in a row. Both get four frames, so a single
    // loop below can list them together.
    KoSprite keyed(sheet.c_str(), 2, 2);
    keyed.set_transparent_colour(255, 0, 255);
    KoSprite unkeyed(sheet.c_str(), 4);
    SDL_Surface* loaded = ko_load_picture(sheet.c_str());
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(font.glyphs, nullptr);

    struct Case {
        std::string name;
        SDL_Surface* surface;
    };
    std::vector<Case> cases = {{"picture", loaded},
                               {"font glyphs", font.glyphs},
                               {"keyed sheet", keyed.sheet},
                               {"unkeyed sheet", unkeyed.sheet}};
    for (Uint32 frame = 0; frame < 4; ++frame) {
        cases.push_back({"keyed frame " + std::to_string(frame), keyed.frames[frame]});
        cases.push_back({"unkeyed frame " + std::to_string(frame), unkeyed.frames[frame]});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.surface->flags & SDL_SRCALPHA, 0u);
        EXPECT_EQ(c.surface->format->BitsPerPixel, video()->format->BitsPerPixel);
    }
    // Only the loaded picture is freed here; the other surfaces belong to the font and the
    // sprites.
    SDL_FreeSurface(loaded);
}

} // namespace
