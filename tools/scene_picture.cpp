// Composes the game's scene from its data files into a PNG picture, to
// look at the art: scene-picture <data folder> <picture.png>.
// The scene is the game's own, set mid-game and drawn by itself: snow
// falling, four bulbs lit, one in flight, the hand holding the next.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "GameFiles.h"
#include "KoFont.h"
#include "PngFile.h"
#include "Scene.h"

namespace {

std::string absolute(const std::string& path)
{
    if (!path.empty() && path[0] == '/')
        return path;
    char here[4096];
    return std::string(getcwd(here, sizeof here) ? here : ".") + "/" + path;
}

// Puts a sprite at a place of the world, on the given frame.
void pose(KoSprite& sprite, int x, int y, Uint32 frame)
{
    sprite.set_world_position(x, y);
    sprite.set_currentFrame(frame);
}

void start_snow(Scene& scene, Uint32 now)
{
    std::srand(12);
    for (Uint32 i = 0; i < 60; ++i) {
        KoBullet* flake = scene.snow_magazine->allocate_a_bullet(now);
        pose(*flake, std::rand() % layout::screen_width, std::rand() % 200, i % 9 == 0 ? 3 : 0);
    }
}

// Sets the scene's own objects as they stand mid-game.
void set_mid_game(Scene& scene, Uint32 now)
{
    start_snow(scene, now);
    const int lit_sockets[] = {0, 3, 5, 6};
    for (int k = 0; k < 4; ++k) {
        const layout::Place& socket = layout::socket_places[lit_sockets[k]];
        scene.sockets[lit_sockets[k]]->make_invisible();
        pose(*scene.lights_magazine->allocate_a_bullet(now), socket.x + layout::light_inset,
             socket.y + layout::light_inset, Uint32(2 * k));
    }
    // The hand moved left, holding the next bulb.
    scene.hand->set_world_position(96, scene.hand->get_y());
    scene.place_in_hand(*scene.held_bulb);
    scene.power_meter->set_currentFrame(14);
    for (int i = 0; i < layout::socket_count; ++i)
        scene.sockets[i]->set_currentFrame(Uint32(i % 2));
    pose(*scene.bulb_magazine->allocate_a_bullet(now), 205, 118, 0);
    scene.clock->set_currentFrame(1);
}

// The scene drawn as a pass draws it, and the time over it. The pass stands
// still: its timers start at `now`, so nothing moves or animates.
void draw_scene(Scene& scene, KoFont& font, SDL_Surface* screen)
{
    const Uint32 now = 1;
    set_mid_game(scene, now);
    scene.start_timers(now);
    scene.update(now, true);
    scene.draw_onto(screen, true);
    draw_text(&font, "42.17", screen, layout::time_place.x, layout::time_place.y);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: scene-picture <data folder> <picture.png>\n");
        return 1;
    }
    const std::string output = absolute(argv[2]);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_Surface* screen = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_SetVideoMode(layout::screen_width, layout::screen_height, 32, 0) : nullptr;
    if (!screen || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "scene-picture: cannot open a screen or the folder %s\n", argv[1]);
        return 1;
    }
    int status = 0;
    {
        Scene scene;
        if (const char* missing = scene.build()) {
            std::fprintf(stderr, "scene-picture: cannot load %s: %s\n", missing, SDL_GetError());
            status = 1;
        } else {
            KoFont font(layout::font_glyphs_file, layout::font_widths_file);
            draw_scene(scene, font, screen);
            std::string error;
            if (!PngFile::save(screen, output, &error)) {
                std::fprintf(stderr, "scene-picture: %s\n", error.c_str());
                status = 1;
            }
        }
    }
    SDL_Quit();
    return status;
}
