// Every picture of the one scene, built once from the scene's layout
// (SceneLayout.h) and kept for the whole game. Objects that come and go
// during play (flakes, the thrown bulb, the lights) are bullets of fixed
// magazines built here, inactive.
#ifndef SCENE_H
#define SCENE_H

#include <memory>

#include <SDL.h>

#include "BulbSocket.h"
#include "KoBullet.h"
#include "KoMagazine.h"
#include "KoSprite.h"
#include "SceneLayout.h"

typedef KoMagazineTemplate<KoBullet> KoMagazine;

class Scene {
public:
    Scene() = default;
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Builds the scene from the pictures in the working directory. Answers
    // null, or the name of the first picture that could not be loaded (with
    // SDL's error text still telling why).
    const char* build();

    // Every sprite's timers count from `now`.
    void start_timers(Uint32 now);

    // Every object's pass at `now`, back to front, drawing apart: what is
    // on the screen moves and animates, flakes and bulbs that have left it
    // go back to their pools. The playing pieces only while `playing`.
    void update(Uint32 now, bool playing);

    // The whole picture onto `target`, back to front: the background, then
    // every object as update() takes them.
    void draw_onto(SDL_Surface* target, bool playing);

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
    std::unique_ptr<BulbSocket> sockets[layout::socket_count];
    std::unique_ptr<KoMagazine> lights_magazine;

private:
    // Visits every object but the background, back to front; the playing
    // pieces (hand, meter, held bulb, sockets, thrown bulb, clock) only
    // while `playing`. The one drawing order of the scene.
    template <typename Visit>
    void back_to_front(bool playing, Visit visit);

    bool build_object(const layout::SceneObject& object);
};

#endif
