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

// The hand.
const unsigned hand_lowest_x = 20;
const unsigned hand_highest_x = 280;

// A light takes the place of a filled socket.
const Uint32 light_interval = 420;

// Snow.
const int snow_chance = 30;           // one pass in this many starts a flake
const int snow_drift_right_up_to = 160;
const float snow_drift = 0.15f;
const float snow_fall = 0.6f;
const Uint32 snow_move_interval = 30;
const Uint32 twinkle_first_frame = 1;
const Uint32 twinkle_last_frame = 5;
const Uint32 twinkle_interval = 250;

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

bool Game::start_up(int video_depth)
{
    QuitWatch quit_watch;
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) {
        print_failure("Unable to initialise SDL");
        return false;
    }
    sdl_started = true;
    quit_watch.start();
    if (!open_sound() || !open_screen(video_depth))
        return false;
    if (const char* picture = scene.build()) {
        std::printf("Unable to load %s: %s\n", picture, picture_fault(picture));
        std::fflush(stdout);
        return false;
    }
    font.reset(new KoFont(layout::font_glyphs_file, layout::font_widths_file));
    state = GameState();
    state.start_ticks = SDL_GetTicks();
    srandom(state.start_ticks);
    return true;
}

bool Game::open_sound()
{
    // Classic SDL 1.2 starts audio even with no device and leaves the
    // failure to Mix_OpenAudio; the SDL 1.2 built on SDL2 fails at once.
    // Starting it here gives the player the same message from both.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0 || Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 128) < 0) {
        std::printf("Unable to open audio!\n");
        std::fflush(stdout);
        return false;
    }
    mixer_open = true;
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
    SDL_JoystickEventState(SDL_ENABLE);
    ignore_unused_events();
    SDL_JoystickOpen(0);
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
    if (mixer_open)
        Mix_CloseAudio();
    mixer_open = false;
    if (sdl_started)
        SDL_Quit();
    sdl_started = false;
    screen = nullptr;
}

// ---------------------------------------------------------------------------
// One pass of the main loop
// ---------------------------------------------------------------------------

void Game::run_pass(bool presented)
{
    snow_step();
    event_step();
    hand_step();
    if (state.fire)
        throw_step();
    if (presented) {
        draw_step();
        presenter.present();
    } else {
        draw_unseen();
    }
    insertion_scan();
}

// One pass in thirty starts a flake at the top edge, drifting toward the
// middle. The random numbers are always drawn in this order: the chance,
// the column, the drift. After the tree is finished new flakes twinkle.
void Game::snow_step()
{
    if (rand() % snow_chance != 0)
        return;
    KoBullet* flake = scene.snow_magazine->allocate_a_bullet();
    if (!flake)
        return;
    int column = rand() % layout::screen_width;
    flake->set_world_position(column, 0);
    if (tree_finished()) {
        flake->set_animation_subset(twinkle_first_frame, twinkle_last_frame);
        flake->set_auto_animate(twinkle_interval);
    }
    float drift = float(rand()) * (1.0f / 2147483648.0f);
    float x_velocity = column <= snow_drift_right_up_to ? drift * snow_drift : drift * -snow_drift;
    flake->set_velocities(x_velocity, snow_fall);
    flake->set_auto_move(snow_move_interval);
}

// A quit request that the queue lost on the way (see QuitWatch) ends the
// game like the SDL_QUIT it should have been, once the queue is empty.
void Game::event_step()
{
    SDL_Event event;
    if (!SDL_PollEvent(&event)) {
        apply_event(nullptr, state);
        if (QuitWatch::request_unanswered())
            state.done = 1;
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
    if (moved < hand_lowest_x)
        moved = hand_lowest_x;
    else if (moved > hand_highest_x)
        moved = hand_highest_x;
    state.hand_x = moved;
    scene.hand->set_world_position(Sint32(state.hand_x), scene.hand->get_y());
    scene.place_in_hand(*scene.held_bulb);
}

// A throw waits while the one bulb is still in flight, and is never carried
// out once the tree is finished.
void Game::throw_step()
{
    if (tree_finished())
        return;
    KoBullet* bulb = scene.bulb_magazine->allocate_a_bullet();
    if (!bulb)
        return;
    Mix_PlayChannelTimed(-1, throw_sound, 0, -1);
    scene.place_in_hand(*bulb);
    launch_bulb(*bulb, scene.power_meter->get_currentFrame());
    state.fire = 0;
}

// The whole screen, back to front. The playing pieces are drawn, and the
// clock of the time display runs, only until the tree is finished.
void Game::draw_step()
{
    SDL_UpperBlit(scene.background, nullptr, screen, nullptr);
    scene.snow_magazine->update_everything();
    scene.window_frame->update_everything();
    scene.tree->update_everything();
    scene.lights_magazine->update_everything();
    if (!tree_finished()) {
        scene.hand->update_everything();
        scene.power_meter->update_everything();
        scene.held_bulb->update_everything();
        for (std::unique_ptr<BulbSocket>& socket : scene.sockets)
            socket->update_everything();
        scene.bulb_magazine->update_everything();
        scene.clock->update_everything();
        state.end_ticks = SDL_GetTicks();
    }
    report_time(state.start_ticks, state.end_ticks, font.get(), layout::time_place.x, layout::time_place.y);
}

// The drawing step with the screen clipped to nothing: every sprite moves,
// animates and is released as in a drawn pass, and no blit draws a pixel.
void Game::draw_unseen()
{
    SDL_Rect nothing = {0, 0, 0, 0};
    SDL_SetClipRect(screen, &nothing);
    draw_step();
    SDL_SetClipRect(screen, nullptr);
}

// Offers each thrown bulb in flight to the sockets in order; the first that
// takes it becomes a blinking light. The seventh starts the music.
void Game::insertion_scan()
{
    for (Uint32 j = 0; j < scene.bulb_magazine->size(); ++j) {
        KoBullet* bulb = scene.bulb_magazine->get(j);
        if (!bulb->active)
            continue;
        for (std::unique_ptr<BulbSocket>& socket : scene.sockets) {
            if (!socket->check_bulb_insertion(bulb))
                continue;
            state.bulbs_placed += 1;
            if (tree_finished() && !state.music_started) {
                Mix_PlayMusic(music, -1);
                state.music_started = 1;
            }
            place_light(*socket);
            socket->make_invisible();
            bulb->active = false;
            break;
        }
    }
}

// A light blinks where the socket was, starting on frame 0, 2, 4 or 6 so
// that the lights blink out of step with each other.
void Game::place_light(const BulbSocket& socket)
{
    KoBullet* light = scene.lights_magazine->allocate_a_bullet();
    // The sound and the random draw come even without a free light: their
    // order in the game's sequence of sounds and numbers is the game's own.
    Mix_PlayChannelTimed(-1, insert_sound, 0, -1);
    int r = rand();
    if (!light)
        return;
    light->set_world_position(socket.get_x() + layout::light_inset, socket.get_y() + layout::light_inset);
    light->set_currentFrame(Uint32(2 * (r % 4)));
    light->set_auto_animate(light_interval);
}
