// Every picture of the one scene, built once from the scene's layout
// (SceneLayout.h) and kept for the whole game, each object a member by its
// name. Objects that come and go during play (flakes, the thrown bulb, the
// lights) are bullets of fixed magazines built here, inactive. How they
// move and are drawn in a pass is the game's (Game).
#ifndef SCENE_H
#define SCENE_H

#include <array>
#include <memory>
#include <vector>

#include <SDL.h>

#include "Backdrop.h"
#include "BulbSocket.h"
#include "KoBullet.h"
#include "KoMagazine.h"
#include "KoSprite.h"
#include "SceneLayout.h"

typedef KoMagazineTemplate<KoBullet> KoMagazine;

// The steps the scene's objects are built in (Scene::build_step).
namespace scene_steps {

// Each bullet is a sprite of its own, keyed: the snow's 125 in one step
// took a phone's page 130-180 ms, its first ones the slowest.
inline constexpr int bullets_a_step = 10;

// Each object is built from its picture, read in a step of its own; then
// a pool's bullets are cut from it a part at a time, any other object at
// once.
constexpr int cuts_of(const layout::SceneObject& object)
{
    return object.pool_size > bullets_a_step ? (object.pool_size + bullets_a_step - 1) / bullets_a_step : 1;
}

constexpr int of(const layout::SceneObject& object)
{
    return 1 + cuts_of(object);
}

constexpr int of_objects()
{
    int steps = 0;
    for (const layout::SceneObject& object : layout::scene_objects)
        steps += of(object);
    return steps;
}

} // namespace scene_steps

class Scene {
public:
    struct FreePicture {
        void operator()(SDL_Surface* picture) const { SDL_FreeSurface(picture); }
    };
    using Picture = std::unique_ptr<SDL_Surface, FreePicture>;
    using Sprite = std::unique_ptr<KoSprite>;
    using Pool = std::unique_ptr<KoMagazine>;
    using Sockets = std::array<std::unique_ptr<BulbSocket>, layout::socket_count>;

    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Builds the scene from the pictures in the working directory. Answers
    // null, or the name of the first picture that could not be loaded (with
    // SDL's error text still telling why).
    const char* build();

    // The same building in steps, taken in order from 0, each answering as
    // build() does: a caller that must not be busy long at a time (a
    // browser's page) takes them apart. Step 0 opens every picture, each
    // object of the layout is then built in steps of its own (its picture
    // read, then a pool's bullets cut a part at a time, any other object at
    // once), and the last two compose the backdrop from them and find the
    // pixels its fronts cover.
    static constexpr int build_steps = 1 + scene_steps::of_objects() + 2;
    const char* build_step(int step);

    // The part of the world the game shows: the screen of the layout.
    static constexpr KoView screen_view{0, 0, layout::screen_width, layout::screen_height};

    // The objects, in the order they are drawn (see Game::draw_onto). The
    // background is drawn whole at (0, 0) and never moves or animates;
    // the window frame and the tree are drawn with it as the backdrop.
    Picture background;
    Pool snow_magazine;
    Sprite window_frame;
    Sprite tree;
    Pool lights_magazine;
    // The playing pieces.
    Sprite hand;
    Sprite power_meter;
    Sprite held_bulb;
    Sockets sockets;
    Pool bulb_magazine;
    Sprite clock;
    Backdrop backdrop;

private:
    bool build_object(const layout::SceneObject& object, int part);
    bool cut_object(const layout::SceneObject& object, int cut);
    bool cut_bullets(Pool& pool, const layout::SceneObject& object, int cut);
    bool compose_backdrop();

    // Between the steps of an object: its picture, and a pool's bullets cut so far.
    Picture picture_read;
    std::vector<std::unique_ptr<KoBullet>> pool_bullets;
};

#endif
