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
#include "ScreenPresenter.h"

class Game {
public:
    // The game shows its pictures with SDL_Flip, or through the presenter given.
    Game() = default;
    explicit Game(Presenter& presenter) : presenter(presenter) {}
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Opens SDL, sound, the screen (at the display's own depth unless a
    // depth is given), loads everything and sets the state. Answers false
    // after printing one line that says what failed.
    bool start_up(int video_depth = 0);

    // One pass: snow, one event, hand, throw, drawing, presenting, insertion
    // scan. A pass whose picture is not presented does all but the blits
    // and the presenting: its sprites move and animate all the same.
    void run_pass(bool presented = true);

    // Halts the music if it was started and closes everything down.
    void shut_down();

    bool tree_finished() const { return state.bulbs_placed >= layout::socket_count; }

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
    void draw_unseen();
    void insertion_scan();
    void place_light(const BulbSocket& socket);
    void release_everything();

    ScreenPresenter screen_presenter;
    Presenter& presenter = screen_presenter;
    bool sdl_started = false;
    bool mixer_open = false;
};

#endif
