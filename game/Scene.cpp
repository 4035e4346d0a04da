#include "Scene.h"

namespace {

// A sprite whose sheet could not be read has no sheet.
bool loaded(const KoSprite& sprite) { return sprite.sheet != nullptr; }
bool loaded(const KoMagazine& magazine) { return loaded(*magazine.get(0)); }

// The first picture that cannot be opened, or null. Checked before anything
// is built: SDL's error text tells why only until the next SDL call, and the
// SDL 1.2 built on SDL2 sets one even in calls that succeed (every new
// surface), so building the sprites would bury the reason.
const char* first_unopenable_picture()
{
    for (const layout::Picture* picture : layout::pictures) {
        SDL_RWops* file = SDL_RWFromFile(picture->file, "rb");
        if (!file)
            return picture->file;
        SDL_RWclose(file);
    }
    return nullptr;
}

template <typename Picture>
void set_key(Picture& picture, const layout::Picture& file)
{
    if (file.keyed)
        picture.set_transparent_colour(file.key.r, file.key.g, file.key.b);
}

// A sprite of the scene, cut from its picture (the file's name, or the
// file already read), keyed, at its place and animating as the layout says.
template <typename Sprite, typename Picture>
Sprite* new_sprite(const layout::SceneObject& object, Picture picture, layout::Place place)
{
    Sprite* sprite = new Sprite(picture, Uint32(object.picture.frames));
    if (!loaded(*sprite))
        return sprite;
    sprite->set_world_position(place.x, place.y);
    set_key(*sprite, object.picture);
    if (object.animation_ms > 0)
        sprite->set_auto_animate(object.animation_ms);
    return sprite;
}

// Where each object of the layout lives in the scene. An object the layout
// builds as a sprite or a pool and that has no home here stops the build
// (see the checks below), so no lookup can fall through.
using SpriteHome = std::unique_ptr<KoSprite> Scene::*;
using PoolHome = std::unique_ptr<KoMagazine> Scene::*;

constexpr SpriteHome sprite_home(layout::Object object)
{
    switch (object) {
    case layout::Object::window_frame: return &Scene::window_frame;
    case layout::Object::clock: return &Scene::clock;
    case layout::Object::tree: return &Scene::tree;
    case layout::Object::power_meter: return &Scene::power_meter;
    case layout::Object::hand: return &Scene::hand;
    case layout::Object::held_bulb: return &Scene::held_bulb;
    default: return nullptr;
    }
}

constexpr PoolHome pool_home(layout::Object object)
{
    switch (object) {
    case layout::Object::snow: return &Scene::snow_magazine;
    case layout::Object::thrown_bulb: return &Scene::bulb_magazine;
    case layout::Object::lights: return &Scene::lights_magazine;
    default: return nullptr;
    }
}

constexpr bool has_home(const layout::SceneObject& entry)
{
    switch (entry.kind) {
    case layout::Kind::sprite:
    case layout::Kind::held_bulb: return sprite_home(entry.object) != nullptr;
    case layout::Kind::pool: return pool_home(entry.object) != nullptr;
    case layout::Kind::background:
    case layout::Kind::sockets: return true;
    }
    return false;
}

constexpr bool every_object_has_a_home()
{
    for (const layout::SceneObject& entry : layout::scene_objects)
        if (!has_home(entry))
            return false;
    return true;
}
static_assert(every_object_has_a_home(), "an object of the layout has no place in the scene");

// The part of the world the game shows: the screen of the layout.
constexpr KoView screen_view{0, 0, layout::screen_width, layout::screen_height};

} // namespace

const char* Scene::build()
{
    if (const char* missing = first_unopenable_picture())
        return missing;
    for (const layout::SceneObject& object : layout::scene_objects)
        if (!build_object(object))
            return object.picture.file;
    return nullptr;
}

// Builds one object of the layout; false when its picture could not be read.
bool Scene::build_object(const layout::SceneObject& object)
{
    switch (object.kind) {
    case layout::Kind::background:
        background = ko_load_picture(object.picture.file);
        return background != nullptr;
    case layout::Kind::sprite: {
        std::unique_ptr<KoSprite>& sprite = this->*sprite_home(object.object);
        sprite.reset(new_sprite<KoSprite>(object, object.picture.file, object.place));
        return loaded(*sprite);
    }
    case layout::Kind::held_bulb: {
        std::unique_ptr<KoSprite>& sprite = this->*sprite_home(object.object);
        sprite.reset(new_sprite<KoSprite>(object, object.picture.file, object.place));
        place_in_hand(*sprite);
        return loaded(*sprite);
    }
    case layout::Kind::sockets: {
        SDL_Surface* picture = ko_load_picture(object.picture.file);
        const bool read = picture != nullptr;
        for (int i = 0; i < layout::socket_count; ++i)
            sockets[i].reset(new_sprite<BulbSocket>(object, picture, layout::socket_places[i]));
        SDL_FreeSurface(picture);
        return read;
    }
    case layout::Kind::pool: {
        std::unique_ptr<KoMagazine>& magazine = this->*pool_home(object.object);
        magazine.reset(new KoMagazine(Uint32(object.pool_size), object.picture.file, Uint32(object.picture.frames)));
        set_key(*magazine, object.picture);
        return loaded(*magazine);
    }
    }
    return false;
}

template <typename Visit>
void Scene::back_to_front(bool playing, Visit visit)
{
    visit(*snow_magazine);
    visit(*window_frame);
    visit(*tree);
    visit(*lights_magazine);
    if (!playing)
        return;
    visit(*hand);
    visit(*power_meter);
    visit(*held_bulb);
    for (std::unique_ptr<BulbSocket>& socket : sockets)
        visit(*socket);
    visit(*bulb_magazine);
    visit(*clock);
}

void Scene::start_timers(Uint32 now)
{
    back_to_front(true, [now](auto& object) { object.start_timers(now); });
}

void Scene::update(Uint32 now, bool playing)
{
    back_to_front(playing, [now](auto& object) { object.update(now, screen_view); });
}

void Scene::draw_onto(SDL_Surface* target, bool playing)
{
    SDL_UpperBlit(background, nullptr, target, nullptr);
    back_to_front(playing, [target](auto& object) { object.draw_onto(target); });
}

void Scene::place_in_hand(KoSprite& bulb) const
{
    bulb.set_world_position(hand->get_x() + layout::held_bulb_offset.x, hand->get_y() + layout::held_bulb_offset.y);
}

void Scene::release()
{
    SDL_FreeSurface(background);
    background = nullptr;
    snow_magazine.reset();
    window_frame.reset();
    clock.reset();
    tree.reset();
    power_meter.reset();
    hand.reset();
    held_bulb.reset();
    bulb_magazine.reset();
    for (std::unique_ptr<BulbSocket>& socket : sockets)
        socket.reset();
    lights_magazine.reset();
}

Scene::~Scene()
{
    release();
}
