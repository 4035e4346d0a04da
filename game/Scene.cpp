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

bool cut_sprite(Scene::Sprite& sprite, const layout::SceneObject& object)
{
    sprite.reset(new_sprite<KoSprite>(object, object.picture.file, object.place));
    return loaded(*sprite);
}

bool cut_sockets(Scene::Sockets& sockets, const layout::SceneObject& object)
{
    SDL_Surface* picture = ko_load_picture(object.picture.file);
    for (int i = 0; i < layout::socket_count; ++i)
        sockets[i].reset(new_sprite<BulbSocket>(object, picture, layout::socket_places[i]));
    const bool read = picture != nullptr;
    SDL_FreeSurface(picture);
    return read;
}

bool fill_pool(Scene::Pool& pool, const layout::SceneObject& object)
{
    pool.reset(new KoMagazine(Uint32(object.pool_size), object.picture.file, Uint32(object.picture.frames)));
    set_key(*pool, object.picture);
    return loaded(*pool);
}

// The backdrop's fronts are composed once, as they stand when built.
constexpr bool stands_still(layout::Object object)
{
    const layout::SceneObject& entry = layout::scene_object(object);
    return entry.picture.frames == 1 && entry.animation_ms == 0;
}
static_assert(stands_still(layout::Object::window_frame) && stands_still(layout::Object::tree),
              "the window frame and the tree are still pictures of one frame");

} // namespace

const char* Scene::build()
{
    for (int step = 0; step < build_steps; ++step)
        if (const char* picture = build_step(step))
            return picture;
    return nullptr;
}

const char* Scene::build_step(int step)
{
    if (step == 0)
        return first_unopenable_picture();
    if (step == build_steps - 1)
        return compose_backdrop() ? nullptr : layout::scene_object(layout::Object::background).picture.file;
    const layout::SceneObject& object = layout::scene_objects[step - 1];
    return build_object(object) ? nullptr : object.picture.file;
}

// Builds one object of the layout; false when its picture could not be read.
bool Scene::build_object(const layout::SceneObject& object)
{
    using layout::Object;
    switch (object.object) {
    case Object::background:
        background.reset(ko_load_picture(object.picture.file));
        return background != nullptr;
    case Object::snow: return fill_pool(snow_magazine, object);
    case Object::window_frame: return cut_sprite(window_frame, object);
    case Object::clock: return cut_sprite(clock, object);
    case Object::tree: return cut_sprite(tree, object);
    case Object::power_meter: return cut_sprite(power_meter, object);
    case Object::hand: return cut_sprite(hand, object);
    case Object::held_bulb: return cut_sprite(held_bulb, object);
    case Object::thrown_bulb: return fill_pool(bulb_magazine, object);
    case Object::sockets: return cut_sockets(sockets, object);
    case Object::lights: return fill_pool(lights_magazine, object);
    }
    return false;
}

// The backdrop: the background with the window frame and the tree over it,
// each placed on the screen as every pass places it; false when out of
// memory.
bool Scene::compose_backdrop()
{
    window_frame->map_world_to_screen(screen_view.x, screen_view.y);
    tree->map_world_to_screen(screen_view.x, screen_view.y);
    return backdrop.compose(background.get(), {window_frame.get(), tree.get()});
}
