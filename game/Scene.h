// Every picture of the one scene, built once in a fixed order and kept for
// the whole game. Objects that come and go during play (flakes, the thrown
// bulb, the lights) are bullets of fixed magazines built here, inactive.
#ifndef SCENE_H
#define SCENE_H

#include <memory>

#include <SDL.h>

#include "BulbSocket.h"
#include "KoBullet.h"
#include "KoMagazine.h"
#include "KoSprite.h"

typedef KoMagazineTemplate<KoBullet> KoMagazine;

class Scene {
public:
    static constexpr int socket_count = 7;
    // Where the sockets sit on the tree; socket 1 first. When a bulb could
    // enter two at once, the earlier one takes it.
    static const SDL_Rect socket_places[socket_count];
    // From the hand to the bulb it holds, which is also where a throw starts.
    static constexpr int held_bulb_offset_x = 6;
    static constexpr int held_bulb_offset_y = 9;

    Scene() = default;
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Builds the scene from the pictures in the working directory. Answers
    // null, or the name of the first picture that could not be loaded (with
    // SDL's error text still telling why).
    const char* build();

    // Puts a bulb where the hand holds it.
    void place_in_hand(KoSprite& bulb) const;

    // Frees every picture; done before SDL shuts down.
    void release();

    SDL_Surface* background = nullptr;
    std::unique_ptr<KoMagazine> snow_magazine;
    std::unique_ptr<KoSprite> window_frame;
    std::unique_ptr<KoSprite> clock;
    std::unique_ptr<KoSprite> tree;
    std::unique_ptr<KoSprite> power_meter;
    std::unique_ptr<KoSprite> hand;
    std::unique_ptr<KoSprite> held_bulb;
    std::unique_ptr<KoMagazine> bulb_magazine;
    std::unique_ptr<BulbSocket> sockets[socket_count];
    std::unique_ptr<KoMagazine> lights_magazine;
};

#endif
