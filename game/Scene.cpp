#include "Scene.h"

#include <utility>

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

// Makes `built` hold an empty part of its alternative at `index`.
template <typename Variant, std::size_t... alternative>
void hold_empty(Variant& built, std::size_t index, std::index_sequence<alternative...>)
{
    ((index == alternative ? void(built.template emplace<alternative>()) : void()), ...);
}

// The part of the world the game shows: the screen of the layout.
constexpr KoView screen_view{0, 0, layout::screen_width, layout::screen_height};

} // namespace

std::array<Scene::Built, layout::object_count> Scene::unbuilt_objects()
{
    std::array<Built, layout::object_count> objects;
    for (const layout::SceneObject& entry : layout::scene_objects)
        hold_empty(objects[std::size_t(entry.object)], kind_index(entry.kind),
                   std::make_index_sequence<std::variant_size_v<Built>>());
    return objects;
}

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
        return compose_backdrop() ? nullptr : layout::scene_object(layout::backdrop_parts[0]).picture.file;
    const layout::SceneObject& object = layout::scene_objects[step - 1];
    return build_object(object) ? nullptr : object.picture.file;
}

// The backdrop from its parts as built, each front placed on the screen as
// every pass places it; false when out of memory.
bool Scene::compose_backdrop()
{
    auto& base = std::get<Background>(objects[std::size_t(layout::backdrop_parts[0])]);
    std::array<KoSprite*, Backdrop::front_count> fronts;
    for (std::size_t i = 0; i < fronts.size(); ++i) {
        fronts[i] = std::get<Sprite>(objects[std::size_t(layout::backdrop_parts[i + 1])]).get();
        fronts[i]->map_world_to_screen(screen_view.x, screen_view.y);
    }
    return backdrop.compose(base.picture.get(), fronts);
}

// Builds one object of the layout; false when its picture could not be read.
bool Scene::build_object(const layout::SceneObject& object)
{
    Built& built = objects[std::size_t(object.object)];
    switch (object.kind) {
    case layout::Kind::background: {
        auto& picture = std::get<Background>(built).picture;
        picture.reset(ko_load_picture(object.picture.file));
        return picture != nullptr;
    }
    case layout::Kind::sprite:
    case layout::Kind::held_bulb: {
        Sprite& sprite = std::get<Sprite>(built);
        sprite.reset(new_sprite<KoSprite>(object, object.picture.file, object.place));
        if (object.kind == layout::Kind::held_bulb)
            place_in_hand(*sprite);
        return loaded(*sprite);
    }
    case layout::Kind::sockets: {
        SDL_Surface* picture = ko_load_picture(object.picture.file);
        const bool read = picture != nullptr;
        Sockets& row = std::get<Sockets>(built);
        for (int i = 0; i < layout::socket_count; ++i)
            row[i].reset(new_sprite<BulbSocket>(object, picture, layout::socket_places[i]));
        SDL_FreeSurface(picture);
        return read;
    }
    case layout::Kind::pool: {
        Pool& magazine = std::get<Pool>(built);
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
    for (const layout::DrawingStep& step : layout::drawing_order)
        if (playing || !step.only_while_playing)
            visit_object(step.object, visit);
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
    for (const layout::DrawingStep& step : layout::drawing_order)
        if (playing || !step.only_while_playing)
            draw_step(step.object, target);
}

void Scene::draw_step(layout::Object object, SDL_Surface* target)
{
    switch (layout::backdrop_roles[object]) {
    case layout::BackdropRole::base:
        backdrop.draw_onto(target);
        return;
    case layout::BackdropRole::front:
        return;
    case layout::BackdropRole::behind:
        backdrop.draw_behind(*std::get<Pool>(objects[std::size_t(object)]), target);
        return;
    case layout::BackdropRole::none:
        visit_object(object, [target](auto& part) { part.draw_onto(target); });
        return;
    }
}

void Scene::place_in_hand(KoSprite& bulb) const
{
    bulb.set_world_position(hand->get_x() + layout::held_bulb_offset.x, hand->get_y() + layout::held_bulb_offset.y);
}
