// The game: start-up, one pass of the main loop, and shutdown. The loop
// itself (and its pacing) belongs to the caller, so that tests can run the
// real game pass by pass.
#ifndef GAME_H
#define GAME_H

#include <memory>

#include <SDL.h>
#include <SDL_mixer.h>

#include "GameState.h"
#include "KoFont.h"
#include "Scene.h"

class Game {
public:
    // Where the elapsed time is drawn.
    static constexpr int time_x = 268;
    static constexpr int time_y = 185;

    Game() = default;
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Opens SDL, sound, the screen (at the display's own depth unless a
    // depth is given), loads everything and sets the state. Answers false
    // after printing one line that says what failed.
    bool start_up(int video_depth = 0);

    // One pass: snow, one event, hand, throw, drawing, flip, insertion scan.
    void run_pass();

    // Halts the music if it was started and closes everything down.
    void shut_down();

    bool tree_finished() const { return state.bulbs_placed > 6; }

    GameState state;
    Scene scene;
    SDL_Surface* screen = nullptr;
    std::unique_ptr<KoFont> font;
    Mix_Chunk* insert_sound = nullptr;
    Mix_Chunk* throw_sound = nullptr;
    Mix_Music* music = nullptr;

private:
    bool open_sound();
    bool open_screen(int video_depth);
    void snow_step();
    void event_step();
    void hand_step();
    void throw_step();
    void draw_step();
    void insertion_scan();
    void place_light(const BulbSocket& socket);
    void release_everything();

    bool sdl_started = false;
    bool mixer_open = false;
};

#endif
