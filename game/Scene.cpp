#include "Scene.h"

#include <algorithm>
#include <utility>

namespace {

// A sprite whose sheet could not be read has no sheet.
bool loaded(const KoSprite& sprite) { return sprite.sheet != nullptr; }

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

void set_key(KoSprite& sprite, const layout::Picture& file)
{
    if (file.keyed)
        sprite.set_transparent_colour(file.key.r, file.key.g, file.key.b);
}

// A sprite of the scene, cut from its picture, keyed, at its place and
// animating as the layout says.
template <typename Sprite>
Sprite* new_sprite(const layout::SceneObject& object, const SDL_Surface* picture, layout::Place place)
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

bool cut_sprite(Scene::Sprite& sprite, const layout::SceneObject& object, const SDL_Surface* picture)
{
    sprite.reset(new_sprite<KoSprite>(object, picture, object.place));
    return loaded(*sprite);
}

bool cut_sockets(Scene::Sockets& sockets, const layout::SceneObject& object, const SDL_Surface* picture)
{
    bool cut = true;
    for (int i = 0; i < layout::socket_count; ++i) {
        sockets[i].reset(new_sprite<BulbSocket>(object, picture, layout::socket_places[i]));
        cut = cut && loaded(*sockets[i]);
    }
    return cut;
}

// The bullets, the built ones' owner from now on.
std::vector<KoBullet*> handed_over(std::vector<std::unique_ptr<KoBullet>>& built)
{
    std::vector<KoBullet*> bullets;
    bullets.reserve(built.size());
    for (std::unique_ptr<KoBullet>& bullet : built)
        bullets.push_back(bullet.release());
    built.clear();
    return bullets;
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
    const char* background_file = layout::scene_object(layout::Object::background).picture.file;
    if (step == build_steps - 2)
        return compose_backdrop() ? nullptr : background_file;
    if (step == build_steps - 1)
        return backdrop.find_covered_pixels() ? nullptr : background_file;
    int part = step - 1;
    for (const layout::SceneObject& object : layout::scene_objects) {
        if (part < scene_steps::of(object))
            return build_object(object, part) ? nullptr : object.picture.file;
        part -= scene_steps::of(object);
    }
    return nullptr;
}

// Builds a part of one object of the layout: its picture read at the
// first, then what the object is cut from it; false when the picture could
// not be read.
bool Scene::build_object(const layout::SceneObject& object, int part)
{
    if (part == 0) {
        picture_read.reset(ko_load_picture(object.picture.file));
        return picture_read != nullptr;
    }
    const bool cut = cut_object(object, part - 1);
    if (part + 1 == scene_steps::of(object))
        picture_read.reset();
    return cut;
}

bool Scene::cut_object(const layout::SceneObject& object, int cut)
{
    using layout::Object;
    const SDL_Surface* picture = picture_read.get();
    switch (object.object) {
    case Object::background:
        background = std::move(picture_read);
        return true;
    case Object::snow: return cut_bullets(snow_magazine, object, cut);
    case Object::window_frame: return cut_sprite(window_frame, object, picture);
    case Object::clock: return cut_sprite(clock, object, picture);
    case Object::tree: return cut_sprite(tree, object, picture);
    case Object::power_meter: return cut_sprite(power_meter, object, picture);
    case Object::hand: return cut_sprite(hand, object, picture);
    case Object::held_bulb: return cut_sprite(held_bulb, object, picture);
    case Object::thrown_bulb: return cut_bullets(bulb_magazine, object, cut);
    case Object::sockets: return cut_sockets(sockets, object, picture);
    case Object::lights: return cut_bullets(lights_magazine, object, cut);
    }
    return false;
}

// A pool's bullets are cut a part at a time, the pool made of them all at
// the last.
bool Scene::cut_bullets(Pool& pool, const layout::SceneObject& object, int cut)
{
    const int end = std::min(object.pool_size, (cut + 1) * scene_steps::bullets_a_step);
    for (int bullet = cut * scene_steps::bullets_a_step; bullet < end; ++bullet) {
        pool_bullets.emplace_back(new_sprite<KoBullet>(object, picture_read.get(), object.place));
        if (!loaded(*pool_bullets.back()))
            return false;
    }
    if (cut + 1 == scene_steps::cuts_of(object))
        pool.reset(new KoMagazine(handed_over(pool_bullets)));
    return true;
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
