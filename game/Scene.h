// Every picture of the one scene, built once from the scene's layout
// (SceneLayout.h) and kept for the whole game, each object a member by its
// name. Objects that come and go during play (flakes, the thrown bulb, the
// lights) are bullets of fixed magazines built here, inactive. How they
// move and are drawn in a pass is the game's (Game).
#ifndef SCENE_H
#define SCENE_H

#include <array>
#include <memory>

#include <SDL.h>

#include "Backdrop.h"
#include "BulbSocket.h"
#include "KoBullet.h"
#include "KoMagazine.h"
#include "KoSprite.h"
#include "SceneLayout.h"

typedef KoMagazineTemplate<KoBullet> KoMagazine;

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
    // later step builds one object of the layout, and the last composes the
    // backdrop from them.
    static constexpr int build_steps = layout::object_count + 2;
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
    bool build_object(const layout::SceneObject& object);
    bool compose_backdrop();
};

#endif
