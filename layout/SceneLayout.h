// The scene's layout, as plain data: the screen, every picture object of
// the one scene in the order it is built (its picture file, frames,
// see-through colour, place and animation, or the size of its pool), where
// the sockets, the held bulb, the lights and the time sit, and how far the
// hand goes, how the lights blink and how the snow falls. The game builds
// its scene by walking this table, the art generator draws the pictures to
// fit it, and the demo player, the tools and the tests read it; none of
// them writes these numbers again. Programs read it without linking the
// game.
#ifndef SCENE_LAYOUT_H
#define SCENE_LAYOUT_H

namespace layout {

inline constexpr int screen_width = 320;
inline constexpr int screen_height = 240;

struct KeyColour {
    unsigned char r, g, b;
};

struct Place {
    int x, y;
};

// A picture file, its frames side by side in one row. A keyed picture's
// pixels of exactly the key colour are see-through; the others are drawn whole.
struct Picture {
    const char* file;
    int frames;
    bool keyed;
    KeyColour key;
};

inline constexpr KeyColour black{0, 0, 0};
inline constexpr KeyColour white{255, 255, 255};
inline constexpr KeyColour tree_blue{0, 0, 101};

inline constexpr Picture city_picture{"city.bmp", 1, false, black};
inline constexpr Picture snow_picture{"snow.bmp", 6, true, black};
inline constexpr Picture window_picture{"window.bmp", 1, true, black};
inline constexpr Picture clock_picture{"clock.bmp", 4, true, black};
inline constexpr Picture tree_picture{"tree2.bmp", 1, true, tree_blue};
inline constexpr Picture meter_picture{"power2.bmp", 26, false, black};
inline constexpr Picture hand_picture{"hand.bmp", 1, true, black};
inline constexpr Picture bulb_picture{"bulb.bmp", 2, true, white};
inline constexpr Picture socket_picture{"socket.bmp", 2, true, white};
inline constexpr Picture lights_picture{"lights.bmp", 8, true, white};

// Every picture file of the scene, each once, in the order they are first read.
inline constexpr const Picture* pictures[] = {&city_picture,  &snow_picture,  &window_picture, &clock_picture,
                                              &tree_picture,  &meter_picture, &hand_picture,   &bulb_picture,
                                              &socket_picture, &lights_picture};

inline constexpr Place tree_place{60, 16};
inline constexpr Place hand_place{155, 215};
// From the hand to the bulb it holds, which is also where a throw starts.
inline constexpr Place held_bulb_offset{6, 9};

// Where the sockets sit on the tree; socket 1 first. When a bulb could
// enter two at once, the earlier one takes it.
inline constexpr int socket_count = 7;
inline constexpr Place socket_places[socket_count] = {{143, 31},  {99, 96},   {196, 87}, {138, 112},
                                                      {133, 65}, {115, 145}, {173, 136}};
// A light stands this far right of and below its socket's place.
inline constexpr int light_inset = 5;

// Where the elapsed time is drawn: the pen of its first glyph.
inline constexpr Place time_place{268, 185};

// The hand's x stays within this range; it moves a pixel per pass.
inline constexpr int hand_lowest_x = 20;
inline constexpr int hand_highest_x = 280;

// A light blinks by this many ms a frame.
inline constexpr unsigned light_interval_ms = 420;

// Snow: one pass in snow_chance starts a flake at a random column of the
// top edge. Flakes left of or at snow_drift_right_up_to drift right, the
// others left, by up to snow_drift pixels a step, while falling snow_fall;
// a step every snow_move_ms. Flakes started once the tree is finished
// twinkle over frames twinkle_first_frame..twinkle_last_frame.
inline constexpr int snow_chance = 30;
inline constexpr int snow_drift_right_up_to = 160;
inline constexpr float snow_drift = 0.15f;
inline constexpr float snow_fall = 0.6f;
inline constexpr unsigned snow_move_ms = 30;
inline constexpr unsigned twinkle_first_frame = 1;
inline constexpr unsigned twinkle_last_frame = 5;
inline constexpr unsigned twinkle_interval_ms = 250;

// Which object of the scene it is.
enum class Object { background, snow, window_frame, clock, tree, power_meter, hand, held_bulb, thrown_bulb, sockets, lights };

struct SceneObject {
    Object object;
    const Picture& picture;
    Place place;
    unsigned animation_ms;   // 0: never animates; else loops over all frames
    int pool_size;
};

// The scene, in the order it is built: one entry for each object, in the
// order of Object, so that an object is also its entry's index.
inline constexpr SceneObject scene_objects[] = {
    {Object::background, city_picture, {0, 0}, 0, 0},
    {Object::snow, snow_picture, {0, 0}, 0, 125},
    {Object::window_frame, window_picture, {0, 0}, 0, 0},
    {Object::clock, clock_picture, {280, 4}, 250, 0},
    {Object::tree, tree_picture, tree_place, 0, 0},
    {Object::power_meter, meter_picture, {3, 210}, 120, 0},
    {Object::hand, hand_picture, hand_place, 0, 0},
    {Object::held_bulb, bulb_picture, {0, 0}, 0, 0},
    {Object::thrown_bulb, bulb_picture, {0, 0}, 0, 1},
    {Object::sockets, socket_picture, {0, 0}, 400, 0},
    {Object::lights, lights_picture, {0, 0}, 0, 10},
};

inline constexpr int object_count = int(sizeof scene_objects / sizeof scene_objects[0]);

constexpr bool indexed_by_object()
{
    for (int i = 0; i < object_count; ++i)
        if (scene_objects[i].object != Object(i))
            return false;
    return true;
}
static_assert(indexed_by_object(), "the scene's table is in the order of its objects");

// The entry of an object in the table.
constexpr const SceneObject& scene_object(Object object) { return scene_objects[int(object)]; }

} // namespace layout

#endif
