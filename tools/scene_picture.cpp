// Composes the game's scene from its data files into a PNG picture, to
// look at the art: scene-picture <data folder> <picture.png>.
// The scene is the game's own, mid-game: snow falling, three bulbs lit,
// one in flight, the hand holding the next.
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

void place(KoSprite& sprite, int x, int y, Uint32 frame, SDL_Surface* screen)
{
    sprite.set_world_position(x, y);
    sprite.set_currentFrame(frame);
    sprite.map_world_to_screen();
    sprite.draw_onto(screen);
}

// Draws a sprite where the scene put it, on the given frame.
void show(KoSprite& sprite, Uint32 frame, SDL_Surface* screen)
{
    place(sprite, sprite.get_x(), sprite.get_y(), frame, screen);
}

void draw_snow(Scene& scene, SDL_Surface* screen)
{
    std::srand(12);
    for (Uint32 i = 0; i < 60; ++i) {
        KoBullet* flake = scene.snow_magazine->get(i);
        place(*flake, std::rand() % layout::screen_width, std::rand() % 200, i % 9 == 0 ? 3 : 0, screen);
    }
}

void draw_scene(Scene& scene, KoFont& font, SDL_Surface* screen)
{
    SDL_BlitSurface(scene.background, nullptr, screen, nullptr);
    draw_snow(scene, screen);
    show(*scene.window_frame, 0, screen);
    show(*scene.tree, 0, screen);
    const int lit_sockets[] = {0, 3, 5, 6};
    for (int k = 0; k < 4; ++k) {
        const layout::Place& socket = layout::socket_places[lit_sockets[k]];
        scene.sockets[lit_sockets[k]]->make_invisible();
        place(*scene.lights_magazine->get(Uint32(k)), socket.x + layout::light_inset, socket.y + layout::light_inset,
              Uint32(2 * k), screen);
    }
    // The hand moved left; the held bulb keeps its place on the hand.
    const int hand_x = 96, bulb_on_hand_x = scene.held_bulb->get_x() - scene.hand->get_x();
    place(*scene.hand, hand_x, scene.hand->get_y(), 0, screen);
    show(*scene.power_meter, 14, screen);
    place(*scene.held_bulb, hand_x + bulb_on_hand_x, scene.held_bulb->get_y(), 0, screen);
    for (int i = 0; i < layout::socket_count; ++i)
        show(*scene.sockets[i], Uint32(i % 2), screen);
    place(*scene.bulb_magazine->get(0), 205, 118, 0, screen);
    show(*scene.clock, 1, screen);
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
