// The game: start-up, one pass of the main loop, and shutdown. The loop
// itself (its time and its pacing) belongs to the caller, so that tests can
// run the real game pass by pass at whatever time they choose.
#ifndef GAME_H
#define GAME_H

#include <memory>

#include <SDL.h>
#include <SDL_mixer.h>

#include "Clock.h"
#include "GameState.h"
#include "KoFont.h"
#include "Scene.h"
#include "ScreenPresenter.h"
#include "SdlSystem.h"

class Game {
public:
    // The game shows its pictures with SDL_Flip, or through the presenter given.
    Game() = default;
    explicit Game(Presenter& presenter) : presenter(presenter) {}
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Opens SDL, sound, the screen (at the display's own depth unless a
    // depth is given), loads everything and sets the state; the time
    // display and every timer start at the clock's time once all is loaded.
    // Answers false after printing one line that says what failed.
    bool start_up(const Clock& clock, int video_depth = 0);

    // One pass at game time `now`: snow, one event, hand, throw, every
    // object's own update, then, if the pass is presented, the picture drawn
    // and presented, and last the insertion scan.
    void run_pass(Uint32 now, bool presented = true);

    // Halts the music if it was started and closes everything down.
    void shut_down();

    bool tree_finished() const { return state.bulbs_placed >= layout::socket_count; }

    GameState state;
    Scene scene;
    // What the game draws its picture on: the surface its presenter gave it.
    SDL_Surface* screen = nullptr;
    std::unique_ptr<KoFont> font;
    Mix_Chunk* insert_sound = nullptr;
    Mix_Chunk* throw_sound = nullptr;
    Mix_Music* music = nullptr;

private:
    bool open_sound();
    bool open_screen(int video_depth);
    void snow_step(Uint32 now);
    void event_step();
    void hand_step();
    void throw_step(Uint32 now);
    void update_step(Uint32 now);
    void draw_step();
    void insertion_scan(Uint32 now);
    void place_light(const BulbSocket& socket, Uint32 now);
    void release_everything();

    SdlSystem sdl;
    ScreenPresenter screen_presenter;
    Presenter& presenter = screen_presenter;
};

#endif
