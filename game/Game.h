// The game itself: its state of play, its scene, its sounds, its font and its
// random numbers, and the rules of a pass. The program around it starts
// SDL, opens the sound and the screen (GameStart), reads the player's
// input and runs the loop; the game only loads what it needs, updates one
// pass at the time and with the input it is given, and draws the whole
// picture onto the surface it is given.
#ifndef GAME_H
#define GAME_H

#include <memory>

#include <SDL.h>
#include <SDL_mixer.h>

#include "Clock.h"
#include "Input.h"
#include "KoFont.h"
#include "RandomNumbers.h"
#include "Scene.h"

class Game {
public:
    Game() = default;
    // Halts the music if it was started, then frees everything the game
    // loaded; SDL and the mixer are still open then.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // With the mixer open: the two sound effects (a missing one is silent)
    // and the music. False, with SDL's error set, when the music cannot be read.
    bool load_sounds();
    // With the screen open, in steps taken in order from 0: the scene's
    // steps, then the font's glyph sheet read, then the font keyed, the
    // state set and the time display, every timer and the random numbers
    // started at the clock's time once all is built. Each answers null, or
    // the first picture that could not be read.
    static constexpr int build_steps = Scene::build_steps + 2;
    const char* build_step(int step, const Clock& clock);

    // One pass at game time `now` with that pass's input, up to the
    // picture: snow, input, hand, throw, then every object's own update.
    void update(Uint32 now, PlayerInput input);
    // The whole picture, back to front, the time on top; the playing pieces
    // only until the tree is finished.
    void draw_onto(SDL_Surface* target);
    // The time display alone: the time played, drawn with the game's font
    // at its place.
    void draw_time(SDL_Surface* target) const;

    // Every sprite's timers count from `now`.
    void start_timers(Uint32 now);
    // Every object's own update at `now`, drawing apart: what is on the
    // screen moves and animates, flakes and bulbs that have left it go back
    // to their pools. The playing pieces only while `playing`.
    void update_objects(Uint32 now, bool playing);
    // Puts a bulb where the hand holds it.
    void place_in_hand(KoSprite& bulb) const;
    // The end of a pass, after its picture: the thrown bulb is offered to
    // the sockets, and one that takes it becomes a light.
    void offer_bulb_to_sockets(Uint32 now);

    bool tree_finished() const { return bulbs_placed >= layout::socket_count; }

    // The time display's text: the span from start_ticks to end_ticks
    // (modulo 2^32, so it stays right across the wrap of the tick counter)
    // in seconds and hundredths, such as 07.42, into `text`.
    static void format_time(Uint32 start_ticks, Uint32 end_ticks, char (&text)[16]);

    // The throw: a bulb launched straight up, as fast as the power meter's
    // frame says, slowed by gravity on its own timers. The vertical launch
    // speed at a meter frame, in pixels per move step (negative is up):
    // faster with every frame.
    static float launch_speed(Uint32 meter_frame);
    // Sets a bulb flying from where it stands at the meter frame's speed.
    // Its timers are left as they are: the first steps of a flight are timed
    // from the bulb's last ones.
    static void launch_bulb(KoSprite& bulb, Uint32 meter_frame);

    // The state of play: a handful of plain values the steps of a pass share.
    bool done = false;        // the loop ends after the current pass
    bool fire = false;        // a throw is asked for and not yet carried out
    int direction = 0;        // the hand's step per pass: -1, 0 or +1
    unsigned hand_x = layout::hand_place.x;   // within layout::hand_lowest_x..hand_highest_x
    int bulbs_placed = 0;     // sockets filled so far; layout::socket_count finishes the tree
    bool music_started = false;
    Uint32 start_ticks = 0;   // when the clock of the time display started
    Uint32 end_ticks = 0;     // the last pass while the tree was unfinished

    Scene scene;
    RandomNumbers random;
    std::unique_ptr<KoFont> font;
    Mix_Chunk* insert_sound = nullptr;
    Mix_Chunk* throw_sound = nullptr;
    Mix_Music* music = nullptr;

private:
    void snow_step(Uint32 now);
    void start_play(Uint32 now);
    void input_step(PlayerInput input);
    void press(Control control);
    void release(Control control);
    void hand_step();
    void throw_step(Uint32 now);
    void update_step(Uint32 now);
    void place_light(const BulbSocket& socket, Uint32 now);
    template <typename Step>
    void each_moving_object(bool playing, Step step);

    // The font's glyph sheet between the step that reads it and the one that makes the font.
    Scene::Picture font_glyphs;
};

#endif
