// The game's first picture at a screen depth, as the emulated handheld's
// check compares its own with:
//
//   first-picture <data folder> <depth> <picture.png> <fixed-parts.png>
//
// The picture is drawn by the game's own first pass on SDL's dummy display
// (no sound: SDL's dummy audio). The second picture is white where the
// first shows the scene's fixed parts, black elsewhere: the window frame,
// the tree and the clock's face (what all its frames share), less whatever
// the scene's drawing order draws over them later in a pass (the hand, the
// meter, the bulbs, the sockets), and the time. Snow is drawn under them,
// so they never depend on it.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <unistd.h>

#include "Coverage.h"
#include "Game.h"

#include "GameFiles.h"
#include "HeadlessGame.h"
#include "KoFont.h"
#include "PngFile.h"

namespace {

// Calls `draw` with each look a part may take during play: a sprite that
// animates on each of its frames in turn, anything else as it is.
template <typename Part, typename Draw>
void each_look(Part& part, Draw draw)
{
    if constexpr (std::is_base_of_v<KoSprite, Part>) {
        if (part.auto_animate_interval > 0) {
            for (Uint32 frame = 0; frame < part.frame_count; ++frame) {
                part.set_currentFrame(frame);
                draw(part);
            }
            return;
        }
    }
    draw(part);
}

// A still part is fixed where every look of it draws alike (a clock's
// face); the rest of what it covers is not.
void add_still_part(KoSprite& part, const SDL_PixelFormat& format, std::vector<bool>& fixed)
{
    std::vector<std::unique_ptr<Coverage>> looks;
    each_look(part, [&](KoSprite& look) {
        looks.emplace_back(new Coverage(format, layout::screen_width, layout::screen_height));
        looks.back()->draw(look);
        looks.back()->read();
    });
    for (int y = 0; y < layout::screen_height; ++y)
        for (int x = 0; x < layout::screen_width; ++x) {
            long first = looks[0]->pixel(x, y);
            bool face = first >= 0, covered = false;
            for (const auto& look : looks) {
                face = face && look->pixel(x, y) == first;
                covered = covered || look->pixel(x, y) >= 0;
            }
            if (covered)
                fixed[size_t(y * layout::screen_width + x)] = face;
        }
}

// The scene's first picture, taken as Game::draw_onto draws it: the still
// parts (the window frame and the tree, then the clock on top of
// everything), less whatever a pass draws over them between (every look of
// it) and the time. What is drawn under them (the background, the snow)
// never counts.
std::vector<bool> fixed_parts(Scene& scene, const SDL_PixelFormat& format)
{
    const int width = layout::screen_width, height = layout::screen_height;
    std::vector<bool> fixed(size_t(width * height), false);
    add_still_part(*scene.window_frame, format, fixed);
    add_still_part(*scene.tree, format, fixed);
    Coverage later(format, width, height);
    auto draw_later = [&later](auto& part) { each_look(part, [&later](auto& look) { later.draw(look); }); };
    draw_later(*scene.lights_magazine);
    draw_later(*scene.hand);
    draw_later(*scene.power_meter);
    draw_later(*scene.held_bulb);
    for (auto& socket : scene.sockets)
        draw_later(*socket);
    draw_later(*scene.bulb_magazine);
    add_still_part(*scene.clock, format, fixed);
    later.read();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool time = x >= layout::time_place.x && y >= layout::time_place.y &&
                        y < layout::time_place.y + KoFont::glyph_size;
            if (time || later.pixel(x, y) >= 0)
                fixed[size_t(y * width + x)] = false;
        }
    return fixed;
}

bool save_mask(const std::vector<bool>& fixed, const std::string& path, std::string* error)
{
    SDL_Surface* mask = SDL_CreateRGBSurface(SDL_SWSURFACE, layout::screen_width, layout::screen_height, 32,
                                             0xff0000, 0xff00, 0xff, 0);
    for (int y = 0; y < layout::screen_height; ++y)
        for (int x = 0; x < layout::screen_width; ++x)
            static_cast<Uint32*>(mask->pixels)[y * mask->pitch / 4 + x] =
                fixed[size_t(y * layout::screen_width + x)] ? 0xffffff : 0;
    bool saved = PngFile::save(mask, path, error);
    SDL_FreeSurface(mask);
    return saved;
}

std::string absolute(const std::string& path)
{
    char here[4096];
    return path.empty() || path[0] == '/' ? path : std::string(getcwd(here, sizeof here) ? here : ".") + "/" + path;
}

} // namespace

int main(int argc, char** argv)
{
    int depth = argc == 5 ? std::atoi(argv[2]) : 0;
    if (depth != 16 && depth != 32) {
        std::fprintf(stderr, "usage: first-picture <data folder> <16|32> <picture.png> <fixed-parts.png>\n");
        return 2;
    }
    const std::string picture = absolute(argv[3]), mask = absolute(argv[4]);
    if (chdir(argv[1]) != 0) {
        std::fprintf(stderr, "first-picture: no folder %s\n", argv[1]);
        return 1;
    }
    HeadlessGame headless(1);
    if (!headless.start(depth))
        return 1;
    headless.loop().run_pass(PlannedPass{headless.clock.now(), true});
    std::string error;
    bool saved = PngFile::save(headless.screen, picture, &error) &&
                 save_mask(fixed_parts(headless.game.scene, *headless.screen->format), mask, &error);
    if (!saved)
        std::fprintf(stderr, "first-picture: %s\n", error.c_str());
    return saved ? 0 : 1;
}
