// Every picture of the one scene, built once from the scene's layout
// (SceneLayout.h) and kept for the whole game: one table of objects, each
// at its index in the layout's table, drawn in the layout's drawing order.
// Objects that come and go during play (flakes, the thrown bulb, the
// lights) are bullets of fixed magazines built here, inactive.
#ifndef SCENE_H
#define SCENE_H

#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <variant>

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
    // The background: a picture drawn whole at (0, 0), which neither moves
    // nor animates.
    struct Background {
        struct Free {
            void operator()(SDL_Surface* picture) const { SDL_FreeSurface(picture); }
        };
        std::unique_ptr<SDL_Surface, Free> picture;

        void start_timers(Uint32) {}
        void update(Uint32, const KoView&) {}
        void draw_onto(SDL_Surface* target) { SDL_UpperBlit(picture.get(), nullptr, target, nullptr); }
    };
    using Sprite = std::unique_ptr<KoSprite>;
    using Pool = std::unique_ptr<KoMagazine>;
    using Sockets = std::array<std::unique_ptr<BulbSocket>, layout::socket_count>;
    // What an object of the layout is built as, by its kind (kind_index).
    using Built = std::variant<Background, Sprite, Pool, Sockets>;

private:
    // Every object, at its index in the layout's table; each holds what its
    // kind builds from the start, empty until build().
    std::array<Built, layout::object_count> objects = unbuilt_objects();

public:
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

    // Every sprite's timers count from `now`.
    void start_timers(Uint32 now);

    // Every object's pass at `now`, in the drawing order, drawing apart:
    // what is on the screen moves and animates, flakes and bulbs that have
    // left it go back to their pools. The playing pieces only while `playing`.
    void update(Uint32 now, bool playing);

    // The whole picture onto `target`, back to front in the drawing order
    // (the backdrop's parts as the one composed picture); the playing
    // pieces only while `playing`.
    void draw_onto(SDL_Surface* target, bool playing);

    // Puts a bulb where the hand holds it.
    void place_in_hand(KoSprite& bulb) const;

    // Calls `visit` with each part that `object` is built as: the
    // background, its sprite, its pool, or each of its sockets in turn.
    template <typename Visit>
    void visit_object(layout::Object object, Visit&& visit)
    {
        std::visit([&visit](auto& built) { visit_parts(built, visit); }, objects[std::size_t(object)]);
    }

    // The objects by the names the game and its tools know them by.
    Background& background = named<Background, layout::Object::background>();
    Pool& snow_magazine = named<Pool, layout::Object::snow>();
    Sprite& window_frame = named<Sprite, layout::Object::window_frame>();
    Sprite& clock = named<Sprite, layout::Object::clock>();
    Sprite& tree = named<Sprite, layout::Object::tree>();
    Sprite& power_meter = named<Sprite, layout::Object::power_meter>();
    Sprite& hand = named<Sprite, layout::Object::hand>();
    Sprite& held_bulb = named<Sprite, layout::Object::held_bulb>();
    Pool& bulb_magazine = named<Pool, layout::Object::thrown_bulb>();
    Sockets& sockets = named<Sockets, layout::Object::sockets>();
    Pool& lights_magazine = named<Pool, layout::Object::lights>();

private:
    // Where in Built each kind of object is held.
    static constexpr std::size_t kind_index(layout::Kind kind)
    {
        switch (kind) {
        case layout::Kind::background: return 0;
        case layout::Kind::sprite:
        case layout::Kind::held_bulb: return 1;
        case layout::Kind::pool: return 2;
        case layout::Kind::sockets: return 3;
        }
        return 0;
    }

    static std::array<Built, layout::object_count> unbuilt_objects();

    template <typename Part, layout::Object object>
    Part& named()
    {
        static_assert(std::is_same_v<Part, std::variant_alternative_t<kind_index(layout::scene_object(object).kind), Built>>,
                      "the layout builds this object as another kind");
        return std::get<Part>(objects[std::size_t(object)]);
    }

    template <typename Visit>
    static void visit_parts(Background& background, Visit& visit) { visit(background); }
    template <typename Visit>
    static void visit_parts(Sprite& sprite, Visit& visit) { visit(*sprite); }
    template <typename Visit>
    static void visit_parts(Pool& pool, Visit& visit) { visit(*pool); }
    template <typename Visit>
    static void visit_parts(Sockets& sockets, Visit& visit)
    {
        for (std::unique_ptr<BulbSocket>& socket : sockets)
            visit(*socket);
    }

    // Visits every object in the drawing order, back to front; the playing
    // pieces only while `playing`.
    template <typename Visit>
    void back_to_front(bool playing, Visit visit);

    bool build_object(const layout::SceneObject& object);
    bool compose_backdrop();
    void draw_step(layout::Object object, SDL_Surface* target);

    Backdrop backdrop;
};

#endif
