#include "Game.h"

#include <cstdio>
#include <cstdlib>

#include "BulbThrow.h"
#include "GameFiles.h"
#include "Input.h"
#include "PictureFault.h"
#include "QuitWatch.h"
#include "ReportTime.h"

namespace {

// Sound output: CD-quality's half, in small blocks so that a throw is heard at once.
const int audio_frequency = 22050;
const int audio_channels = 2;
const int audio_chunk_size = 128;

void print_failure(const char* what)
{
    std::printf("%s: %s\n", what, SDL_GetError());
    std::fflush(stdout);
}

} // namespace

Game::~Game()
{
    release_everything();
}

// ---------------------------------------------------------------------------
// Start-up and shutdown
// ---------------------------------------------------------------------------

bool Game::start_up(const Clock& clock, int video_depth)
{
    if (!sdl.start()) {
        print_failure("Unable to initialise SDL");
        return false;
    }
    if (!open_sound() || !open_screen(video_depth))
        return false;
    if (const char* picture = scene.build()) {
        std::printf("Unable to load %s: %s\n", picture, picture_fault(picture));
        std::fflush(stdout);
        return false;
    }
    font.reset(new KoFont(layout::font_glyphs_file, layout::font_widths_file));
    state = GameState();
    state.start_ticks = clock.now();
    scene.start_timers(state.start_ticks);
    srandom(state.start_ticks);
    return true;
}

bool Game::open_sound()
{
    if (!sdl.open_audio(audio_frequency, AUDIO_S16LSB, audio_channels, audio_chunk_size)) {
        std::printf("Unable to open audio!\n");
        std::fflush(stdout);
        return false;
    }
    insert_sound = Mix_LoadWAV_RW(SDL_RWFromFile(layout::insert_sound_file, "rb"), 1);
    throw_sound = Mix_LoadWAV_RW(SDL_RWFromFile(layout::throw_sound_file, "rb"), 1);
    music = Mix_LoadMUS(layout::music_file);
    if (!music) {
        std::printf("Error loading jingle bells: %s\n", SDL_GetError());
        std::fflush(stdout);
        return false;
    }
    return true;
}

bool Game::open_screen(int video_depth)
{
    SDL_WM_SetCaption("Vantrelle", "Vant");
    screen = presenter.open(layout::screen_width, layout::screen_height, video_depth);
    if (!screen) {
        std::printf("Unable to set the %dx%d video mode: %s\n", layout::screen_width, layout::screen_height,
                    SDL_GetError());
        std::fflush(stdout);
        return false;
    }
    sdl.open_joystick();
    ignore_unused_events();
    SDL_ShowCursor(SDL_DISABLE);
    return true;
}

void Game::shut_down()
{
    if (state.music_started)
        Mix_HaltMusic();
    release_everything();
}

// Everything goes before SDL itself does, the scene's pictures included.
void Game::release_everything()
{
    scene.release();
    font.reset();
    Mix_FreeChunk(insert_sound);
    Mix_FreeChunk(throw_sound);
    Mix_FreeMusic(music);
    insert_sound = throw_sound = nullptr;
    music = nullptr;
    sdl.stop();
    screen = nullptr;
}

// ---------------------------------------------------------------------------
// One pass of the main loop
// ---------------------------------------------------------------------------

void Game::run_pass(Uint32 now, bool presented)
{
    snow_step(now);
    event_step();
    hand_step();
    if (state.fire)
        throw_step(now);
    update_step(now);
    if (presented) {
        draw_step();
        presenter.present();
    }
    insertion_scan(now);
}

// One pass in snow_chance starts a flake at the top edge, drifting toward
// the middle. The random numbers are always drawn in this order: the
// chance, the column, the drift. After the tree is finished new flakes twinkle.
void Game::snow_step(Uint32 now)
{
    if (rand() % layout::snow_chance != 0)
        return;
    KoBullet* flake = scene.snow_magazine->allocate_a_bullet(now);
    if (!flake)
        return;
    int column = rand() % layout::screen_width;
    flake->set_world_position(column, 0);
    if (tree_finished()) {
        flake->set_animation_subset(layout::twinkle_first_frame, layout::twinkle_last_frame);
        flake->set_auto_animate(layout::twinkle_interval_ms);
    }
    float drift = float(rand()) * (1.0f / 2147483648.0f);
    float x_velocity = column <= layout::snow_drift_right_up_to ? drift * layout::snow_drift : drift * -layout::snow_drift;
    flake->set_velocities(x_velocity, layout::snow_fall);
    flake->set_auto_move(layout::snow_move_ms);
}

// A quit request that the queue lost on the way (see QuitWatch) ends the
// game like the SDL_QUIT it should have been, once the queue is empty.
void Game::event_step()
{
    SDL_Event event;
    if (!SDL_PollEvent(&event)) {
        apply_event(nullptr, state);
        if (QuitWatch::request_unanswered())
            state.done = true;
        return;
    }
    if (event.type == SDL_QUIT)
        QuitWatch::request_answered();
    apply_event(&event, state);
}

// The hand moves a pixel per pass; its speed is counted in passes.
void Game::hand_step()
{
    unsigned moved = state.hand_x + unsigned(state.direction);
    if (moved < unsigned(layout::hand_lowest_x))
        moved = layout::hand_lowest_x;
    else if (moved > unsigned(layout::hand_highest_x))
        moved = layout::hand_highest_x;
    state.hand_x = moved;
    scene.hand->set_world_position(Sint32(state.hand_x), scene.hand->get_y());
    scene.place_in_hand(*scene.held_bulb);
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
    scene.place_in_hand(*bulb);
    launch_bulb(*bulb, scene.power_meter->get_currentFrame());
    state.fire = false;
}

// Every object moves and animates on its own timers. The playing pieces,
// and the clock of the time display, run only until the tree is finished.
void Game::update_step(Uint32 now)
{
    bool playing = !tree_finished();
    scene.update(now, playing);
    if (playing)
        state.end_ticks = now;
}

// The whole picture, back to front, the time on top.
void Game::draw_step()
{
    scene.draw_onto(screen, !tree_finished());
    report_time(state.start_ticks, state.end_ticks, font.get(), screen, layout::time_place.x, layout::time_place.y);
}

// Offers each thrown bulb in flight to the sockets in order; the first that
// takes it becomes a blinking light. The seventh starts the music.
void Game::insertion_scan(Uint32 now)
{
    for (Uint32 j = 0; j < scene.bulb_magazine->size(); ++j) {
        KoBullet* bulb = scene.bulb_magazine->get(j);
        if (!bulb->active)
            continue;
        for (std::unique_ptr<BulbSocket>& socket : scene.sockets) {
            if (!socket->try_to_insert(bulb))
                continue;
            state.bulbs_placed += 1;
            if (tree_finished() && !state.music_started) {
                Mix_PlayMusic(music, -1);
                state.music_started = true;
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
    int r = rand();
    if (!light)
        return;
    light->set_world_position(socket.get_x() + layout::light_inset, socket.get_y() + layout::light_inset);
    light->set_currentFrame(Uint32(2 * (r % 4)));
    light->set_auto_animate(layout::light_interval_ms);
}
