// Composes the game's scene from its data files into a PNG picture, to
// look at the art: scene-picture <data folder> <picture.png>.
// The game is started on SDL's dummy drivers, its scene set mid-game and
// the picture drawn by the game itself: snow falling, four bulbs lit, one
// in flight, the hand holding the next, the time at 42.17.
#include <cstdio>
#include <string>

#include <unistd.h>

#include "HeadlessGame.h"
#include "PngFile.h"
#include "RandomNumbers.h"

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
    RandomNumbers random(12);
    for (Uint32 i = 0; i < 60; ++i) {
        KoBullet* flake = scene.snow_magazine->allocate_a_bullet(now);
        const int y = random.next() % 200;   // each flake draws its row, then its column
        pose(*flake, random.next() % layout::screen_width, y, i % 9 == 0 ? 3 : 0);
    }
}

// Sets the scene's own objects as they stand mid-game.
void set_mid_game(Game& game, Uint32 now)
{
    Scene& scene = game.scene;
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
    game.place_in_hand(*scene.held_bulb);
    scene.power_meter->set_currentFrame(14);
    for (int i = 0; i < layout::socket_count; ++i)
        scene.sockets[i]->set_currentFrame(Uint32(i % 2));
    pose(*scene.bulb_magazine->allocate_a_bullet(now), 205, 118, 0);
    scene.clock->set_currentFrame(1);
}

// The picture a pass draws, mid-game at 42.17. The pass stands still: the
// timers start at its time, so nothing moves or animates.
void draw_mid_game(Game& game, SDL_Surface* screen)
{
    const Uint32 now = game.start_ticks;
    set_mid_game(game, now);
    game.start_timers(now);
    game.update_objects(now, true);
    game.end_ticks = now + 42170;
    game.draw_onto(screen);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: scene-picture <data folder> <picture.png>\n");
        return 1;
    }
    const std::string output = absolute(argv[2]);
    if (chdir(argv[1]) != 0) {
        std::fprintf(stderr, "scene-picture: no folder %s\n", argv[1]);
        return 1;
    }
    HeadlessGame headless(1);
    if (!headless.start(32))
        return 1;
    draw_mid_game(headless.game, headless.screen);
    std::string error;
    if (!PngFile::save(headless.screen, output, &error)) {
        std::fprintf(stderr, "scene-picture: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
