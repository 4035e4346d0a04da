#include "Scene.h"

const SDL_Rect Scene::socket_places[socket_count] = {
    {143, 31, 0, 0}, {99, 96, 0, 0}, {196, 87, 0, 0}, {138, 112, 0, 0},
    {133, 65, 0, 0}, {115, 145, 0, 0}, {173, 136, 0, 0},
};

namespace {

// A sprite whose sheet could not be read has no sheet.
bool loaded(const KoSprite& sprite) { return sprite.sheet != nullptr; }
bool loaded(const KoMagazine& magazine) { return loaded(*magazine.get(0)); }

// Every picture of the scene, in the order it is built.
const char* const pictures[] = {"city.bmp", "snow.bmp", "window.bmp", "clock.bmp", "tree2.bmp",
                                "power2.bmp", "hand.bmp", "bulb.bmp", "socket.bmp", "lights.bmp"};

// The first picture that cannot be opened, or null. Checked before anything
// is built: SDL's error text tells why only until the next SDL call, and the
// SDL 1.2 built on SDL2 sets one even in calls that succeed (every new
// surface), so building the sprites would bury the reason.
const char* first_unopenable_picture()
{
    for (const char* picture : pictures) {
        SDL_RWops* file = SDL_RWFromFile(picture, "rb");
        if (!file)
            return picture;
        SDL_RWclose(file);
    }
    return nullptr;
}

} // namespace

const char* Scene::build()
{
    if (const char* missing = first_unopenable_picture())
        return missing;

    if (!(background = ko_load_picture("city.bmp")))
        return "city.bmp";

    snow_magazine.reset(new KoMagazine(125, "snow.bmp", 6));
    if (!loaded(*snow_magazine))
        return "snow.bmp";
    snow_magazine->set_transparent_colour(0, 0, 0);

    window_frame.reset(new KoSprite("window.bmp", 1));
    if (!loaded(*window_frame))
        return "window.bmp";
    window_frame->set_world_position(0, 0);
    window_frame->set_transparent_colour(0, 0, 0);

    clock.reset(new KoSprite("clock.bmp", 4));
    if (!loaded(*clock))
        return "clock.bmp";
    clock->set_transparent_colour(0, 0, 0);
    clock->set_world_position(280, 4);
    clock->set_auto_animate(250);

    tree.reset(new KoSprite("tree2.bmp", 1));
    if (!loaded(*tree))
        return "tree2.bmp";
    tree->set_world_position(60, 16);
    tree->set_transparent_colour(0, 0, 101);

    // The meter is drawn whole: it has no see-through colour.
    power_meter.reset(new KoSprite("power2.bmp", 26));
    if (!loaded(*power_meter))
        return "power2.bmp";
    power_meter->set_world_position(3, 210);
    power_meter->set_auto_animate(120);

    hand.reset(new KoSprite("hand.bmp", 1));
    if (!loaded(*hand))
        return "hand.bmp";
    hand->set_transparent_colour(0, 0, 0);
    hand->set_world_position(155, 215);

    held_bulb.reset(new KoSprite("bulb.bmp", 2));
    if (!loaded(*held_bulb))
        return "bulb.bmp";
    held_bulb->set_transparent_colour(255, 255, 255);
    place_in_hand(*held_bulb);

    bulb_magazine.reset(new KoMagazine(1, "bulb.bmp", 2));
    if (!loaded(*bulb_magazine))
        return "bulb.bmp";
    bulb_magazine->set_transparent_colour(255, 255, 255);

    for (int i = 0; i < socket_count; ++i) {
        sockets[i].reset(new BulbSocket("socket.bmp", 2));
        if (!loaded(*sockets[i]))
            return "socket.bmp";
        sockets[i]->set_world_position(socket_places[i].x, socket_places[i].y);
        sockets[i]->set_transparent_colour(255, 255, 255);
        sockets[i]->set_auto_animate(400);
    }

    lights_magazine.reset(new KoMagazine(10, "lights.bmp", 8));
    if (!loaded(*lights_magazine))
        return "lights.bmp";
    lights_magazine->set_transparent_colour(255, 255, 255);
    return nullptr;
}

void Scene::place_in_hand(KoSprite& bulb) const
{
    bulb.set_world_position(hand->get_x() + held_bulb_offset_x, hand->get_y() + held_bulb_offset_y);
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
