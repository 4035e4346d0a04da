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

// A sprite of the scene, keyed, at its place and animating as the layout says.
template <typename Sprite>
Sprite* new_sprite(const layout::SceneObject& object, layout::Place place)
{
    Sprite* sprite = new Sprite(object.picture.file, Uint32(object.picture.frames));
    if (!loaded(*sprite))
        return sprite;
    sprite->set_world_position(place.x, place.y);
    set_key(*sprite, object.picture);
    if (object.animation_ms > 0)
        sprite->set_auto_animate(object.animation_ms);
    return sprite;
}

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
    case layout::Kind::sprite:
        sprite(object.object).reset(new_sprite<KoSprite>(object, object.place));
        return loaded(*sprite(object.object));
    case layout::Kind::held_bulb:
        sprite(object.object).reset(new_sprite<KoSprite>(object, object.place));
        place_in_hand(*sprite(object.object));
        return loaded(*sprite(object.object));
    case layout::Kind::sockets:
        for (int i = 0; i < layout::socket_count; ++i) {
            sockets[i].reset(new_sprite<BulbSocket>(object, layout::socket_places[i]));
            if (!loaded(*sockets[i]))
                return false;
        }
        return true;
    case layout::Kind::pool: {
        std::unique_ptr<KoMagazine>& magazine = pool(object.object);
        magazine.reset(new KoMagazine(Uint32(object.pool_size), object.picture.file, Uint32(object.picture.frames)));
        set_key(*magazine, object.picture);
        return loaded(*magazine);
    }
    }
    return false;
}

std::unique_ptr<KoSprite>& Scene::sprite(layout::Object object)
{
    switch (object) {
    case layout::Object::window_frame: return window_frame;
    case layout::Object::clock: return clock;
    case layout::Object::tree: return tree;
    case layout::Object::power_meter: return power_meter;
    case layout::Object::hand: return hand;
    case layout::Object::held_bulb:
    default: return held_bulb;
    }
}

std::unique_ptr<KoMagazine>& Scene::pool(layout::Object object)
{
    switch (object) {
    case layout::Object::snow: return snow_magazine;
    case layout::Object::thrown_bulb: return bulb_magazine;
    case layout::Object::lights:
    default: return lights_magazine;
    }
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
