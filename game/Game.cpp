#include "Game.h"

#include <cstdio>

#include "GameFiles.h"

namespace {

// The throw's numbers.
const float speed_at_frame_0 = -3.9f;
const float speed_per_meter_frame = -0.153f;
const Uint32 move_interval = 20;
const float gravity = 0.53f;
const Uint32 gravity_interval = 100;

} // namespace

Game::~Game()
{
    if (music_started)
        Mix_HaltMusic();
    Mix_FreeChunk(insert_sound);
    Mix_FreeChunk(throw_sound);
    Mix_FreeMusic(music);
}

// ---------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------

bool Game::load_sounds()
{
    insert_sound = Mix_LoadWAV_RW(SDL_RWFromFile(layout::insert_sound_file, "rb"), 1);
    throw_sound = Mix_LoadWAV_RW(SDL_RWFromFile(layout::throw_sound_file, "rb"), 1);
    music = Mix_LoadMUS(layout::music_file);
    return music != nullptr;
}

const char* Game::build_step(int step, const Clock& clock)
{
    if (step < Scene::build_steps)
        return scene.build_step(step);
    if (step == Scene::build_steps) {
        font_glyphs.reset(ko_load_picture(layout::font_glyphs_file));
        return nullptr;
    }
    font.reset(new KoFont(font_glyphs.release(), layout::font_widths_file));
    start_play(clock.now());
    return nullptr;
}

// Play starts afresh at `now`: every timer and the random numbers with it.
void Game::start_play(Uint32 now)
{
    done = fire = music_started = false;
    direction = 0;
    hand_x = layout::hand_place.x;
    bulbs_placed = 0;
    start_ticks = now;
    end_ticks = 0;
    place_in_hand(*scene.held_bulb);
    start_timers(now);
    random.set_seed(now);
}

// ---------------------------------------------------------------------------
// One pass
// ---------------------------------------------------------------------------

void Game::update(Uint32 now, PlayerInput input)
{
    snow_step(now);
    input_step(input);
    hand_step();
    if (fire)
        throw_step(now);
    update_step(now);
}

// One pass in snow_chance starts a flake at the top edge, drifting toward
// the middle. The random numbers are always drawn in this order: the
// chance, the column, the drift. After the tree is finished new flakes twinkle.
void Game::snow_step(Uint32 now)
{
    if (random.next() % layout::snow_chance != 0)
        return;
    KoBullet* flake = scene.snow_magazine->allocate_a_bullet(now);
    if (!flake)
        return;
    int column = random.next() % layout::screen_width;
    flake->set_world_position(column, 0);
    if (tree_finished()) {
        flake->set_animation_subset(layout::twinkle_first_frame, layout::twinkle_last_frame);
        flake->set_auto_animate(layout::twinkle_interval_ms);
    }
    float drift = random.next_fraction();
    float x_velocity = column <= layout::snow_drift_right_up_to ? drift * layout::snow_drift : drift * -layout::snow_drift;
    flake->set_velocities(x_velocity, layout::snow_fall);
    flake->set_auto_move(layout::snow_move_ms);
}

// The game goes on after every pass but one that takes a quit request. A
// press sets what it asks for, a release lets go of it (quit excepted).
void Game::input_step(PlayerInput input)
{
    done = false;
    if (input.pressed)
        press(input.control);
    else
        release(input.control);
}

void Game::press(Control control)
{
    switch (control) {
    case Control::left: direction = -1; break;
    case Control::right: direction = +1; break;
    case Control::throw_bulb: fire = true; break;
    case Control::quit: done = true; break;
    case Control::none: break;
    }
}

// Letting go of a direction stops the hand only if it is moving that way,
// so the most recent press wins. Letting go of quit does nothing.
void Game::release(Control control)
{
    switch (control) {
    case Control::left: if (direction == -1) direction = 0; break;
    case Control::right: if (direction == +1) direction = 0; break;
    case Control::throw_bulb: fire = false; break;
    case Control::quit:
    case Control::none: break;
    }
}

// The hand moves a pixel per pass; its speed is counted in passes.
void Game::hand_step()
{
    unsigned moved = hand_x + unsigned(direction);
    if (moved < unsigned(layout::hand_lowest_x))
        moved = layout::hand_lowest_x;
    else if (moved > unsigned(layout::hand_highest_x))
        moved = layout::hand_highest_x;
    hand_x = moved;
    scene.hand->set_world_position(Sint32(hand_x), scene.hand->get_y());
    place_in_hand(*scene.held_bulb);
}

// A throw waits while the one bulb is still in flight, and is never carried
// out once the tree is finished.
void Game::throw_step(Uint32 now)
{
    if (tree_finished())
        return;
    KoBullet* bulb = scene.bulb_magazine->allocate_a_bullet(now);
    if (!bulb)
        return;
    Mix_PlayChannelTimed(-1, throw_sound, 0, -1);
    place_in_hand(*bulb);
    launch_bulb(*bulb, scene.power_meter->get_currentFrame());
    fire = false;
}

// Every object moves and animates on its own timers. The playing pieces,
// and the clock of the time display, run only until the tree is finished.
void Game::update_step(Uint32 now)
{
    bool playing = !tree_finished();
    update_objects(now, playing);
    if (playing)
        end_ticks = now;
}

// Every object but the background, which has no timers; the playing pieces
// only while `playing`. Each runs on its own timers, apart from the others.
template <typename Step>
void Game::each_moving_object(bool playing, Step step)
{
    step(*scene.snow_magazine);
    step(*scene.window_frame);
    step(*scene.tree);
    step(*scene.lights_magazine);
    if (!playing)
        return;
    step(*scene.hand);
    step(*scene.power_meter);
    step(*scene.held_bulb);
    for (std::unique_ptr<BulbSocket>& socket : scene.sockets)
        step(*socket);
    step(*scene.bulb_magazine);
    step(*scene.clock);
}

void Game::start_timers(Uint32 now)
{
    each_moving_object(true, [now](auto& object) { object.start_timers(now); });
}

void Game::update_objects(Uint32 now, bool playing)
{
    each_moving_object(playing, [now](auto& object) { object.update(now, Scene::screen_view); });
}

void Game::place_in_hand(KoSprite& bulb) const
{
    bulb.set_world_position(scene.hand->get_x() + layout::held_bulb_offset.x,
                            scene.hand->get_y() + layout::held_bulb_offset.y);
}

// In single precision: the product first, then the speed at frame 0.
float Game::launch_speed(Uint32 meter_frame)
{
    return float(meter_frame) * speed_per_meter_frame + speed_at_frame_0;
}

void Game::launch_bulb(KoSprite& bulb, Uint32 meter_frame)
{
    bulb.set_velocities(0.0f, launch_speed(meter_frame));
    bulb.set_auto_move(move_interval);
    bulb.set_accelerations(0.0f, gravity);
    bulb.set_auto_accelerate(gravity_interval);
}

// The drawing order, back to front. The window frame and the tree are
// drawn with the background as the one backdrop composed from them; the
// snow falls between the background and them, so it is drawn behind them.
void Game::draw_onto(SDL_Surface* target)
{
    scene.backdrop.draw_onto(target);
    scene.backdrop.draw_behind(*scene.snow_magazine, target);
    scene.lights_magazine->draw_onto(target);
    if (!tree_finished()) {
        scene.hand->draw_onto(target);
        scene.power_meter->draw_onto(target);
        scene.held_bulb->draw_onto(target);
        for (std::unique_ptr<BulbSocket>& socket : scene.sockets)
            socket->draw_onto(target);
        scene.bulb_magazine->draw_onto(target);
        scene.clock->draw_onto(target);
    }
    draw_time(target);
}

void Game::draw_time(SDL_Surface* target) const
{
    char text[16];
    format_time(start_ticks, end_ticks, text);
    draw_text(font.get(), text, target, layout::time_place.x, layout::time_place.y);
}

void Game::format_time(Uint32 start_ticks, Uint32 end_ticks, char (&text)[16])
{
    Uint32 elapsed = end_ticks - start_ticks;
    unsigned seconds = elapsed / 1000;
    unsigned hundredths = (elapsed % 1000) / 10;
    std::snprintf(text, sizeof text, "%02u.%02u", seconds, hundredths);
}

// Each thrown bulb in flight is offered to the sockets in order; the first
// that takes it becomes a blinking light. The seventh starts the music.
void Game::offer_bulb_to_sockets(Uint32 now)
{
    for (Uint32 j = 0; j < scene.bulb_magazine->size(); ++j) {
        KoBullet* bulb = scene.bulb_magazine->get(j);
        if (!bulb->active)
            continue;
        for (std::unique_ptr<BulbSocket>& socket : scene.sockets) {
            if (!socket->try_to_insert(bulb))
                continue;
            bulbs_placed += 1;
            if (tree_finished() && !music_started) {
                Mix_PlayMusic(music, -1);
                music_started = true;
            }
            place_light(*socket, now);
            socket->make_invisible();
            bulb->active = false;
            break;
        }
    }
}

// A light blinks where the socket was, starting on frame 0, 2, 4 or 6 so
// that the lights blink out of step with each other.
void Game::place_light(const BulbSocket& socket, Uint32 now)
{
    KoBullet* light = scene.lights_magazine->allocate_a_bullet(now);
    // The sound and the random draw come even without a free light: their
    // order in the game's sequence of sounds and numbers is the game's own.
    Mix_PlayChannelTimed(-1, insert_sound, 0, -1);
    int r = random.next();
    if (!light)
        return;
    light->set_world_position(socket.get_x() + layout::light_inset, socket.get_y() + layout::light_inset);
    light->set_currentFrame(Uint32(2 * (r % 4)));
    light->set_auto_animate(layout::light_interval_ms);
}
