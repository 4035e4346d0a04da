// KoSprite: a picture cut from a BMP sheet into equal frames, with a
// float world position, timed motion and acceleration, timed animation
// with a four-entry stack of saved animations, and collision tests.
//
// Every timed operation follows one rule: an interval of 0 switches the
// timer off; otherwise the operation acts only when the current tick count
// minus the recorded one (unsigned 32-bit, so the wrap after 2^32 ms is
// harmless) is strictly greater than the interval, and then records the
// tick count it read and acts exactly once. Missed steps are never made up.
// The current tick count is the `now` the caller passes; the calls without
// it read SDL_GetTicks(). Likewise the calls without a target or a view
// draw on, and measure the screen by, SDL's video surface.
//
// Bad input never crashes and nothing is reported:
// - a sheet that is missing or not a BMP gives a sprite of 0 x 0 pixel
//   frames that is safe to animate, move and collide, and draws nothing;
// - a frame count of 0 is taken as 1; more frames than the sheet has
//   pixel columns (or rows) gives frames 0 pixels wide (or high), which
//   draw nothing.
// Collision tests on sprites partly left of or above the world origin
// compare the boxes as signed numbers, so they meet where they really
// overlap; the pixel tests only ever read pixels inside both frames.
// pp_collision answers false for frames that are not 4 bytes per pixel,
// as pp_slow_collision does. get_pixel_32 answers the see-through colour
// for such frames and for a pixel outside the frame, which it never reads.
#ifndef KO_SPRITE_H
#define KO_SPRITE_H

#include <SDL.h>

// The part of the world the screen shows: its top-left corner in the world
// and its size in pixels.
struct KoView {
    Sint32 x;
    Sint32 y;
    Sint32 width;
    Sint32 height;
};

// SDL's video surface as the view, with its top-left corner at (x, y).
KoView ko_video_view(Sint32 x, Sint32 y);

// A saved animation: the animation as it was when it was started.
struct KoAnimationState {
    Uint32 frame;
    Uint32 first_frame;
    Uint32 last_frame;
    bool loop_forever;
    Uint32 loops_left;
    Uint32 interval;
};

class KoSprite {
public:
    static constexpr int animation_stack_size = 4;

    KoSprite(const char* path, Uint32 frames_across);
    KoSprite(const char* path, Uint32 frames_across, Uint32 frame_rows);
    // The same sprite cut from a copy of `picture`, a sheet already read
    // and converted (ko_load_picture) and not yet keyed: sprites of one
    // picture read its file once. A null picture is a sheet that could not
    // be read.
    KoSprite(const SDL_Surface* picture, Uint32 frames_across);
    KoSprite(const SDL_Surface* picture, Uint32 frames_across, Uint32 frame_rows);
    ~KoSprite();
    KoSprite(const KoSprite&) = delete;
    KoSprite& operator=(const KoSprite&) = delete;

    // Hooks for derived classes; they do nothing here.
    virtual void movement_callback();
    virtual void animation_callback();
    virtual void acceleration_callback();

    // Frames and drawing.
    void set_currentFrame(Uint32 frame);
    Uint32 get_currentFrame() const;
    Sint32 get_height() const;
    Sint32 get_width() const;
    void make_visible();
    void make_invisible();
    void hide();
    void set_visibility(bool visibility);
    bool toggle_visibility();
    bool is_visible() const;
    void draw_onto(SDL_Surface* surface);
    // Where draw_onto puts the frame shown: its top-left corner on the
    // target and its size, before the target clips it.
    SDL_Rect drawn_box() const;
    void draw();
    void set_transparent_colour(Sint32 red, Sint32 green, Sint32 blue);

    // Animation.
    void set_auto_animate(Uint32 interval, Uint32 loops);
    void set_auto_animate(Uint32 interval);
    void set_animation_subset(Uint32 first, Uint32 last);
    void set_auto_destruct(Uint32 first, Uint32 last, Uint32 interval, Uint32 loops);
    void set_auto_destruct(Uint32 first, Uint32 last, Uint32 interval);
    void animate();
    void auto_animate(Uint32 now);
    void auto_animate();
    void push_animation_stack();
    void pop_animation_stack();
    void clear_animation_stack();

    // Motion and screen placement.
    void set_world_position(Sint32 new_x, Sint32 new_y);
    Sint32 get_x() const;
    Sint32 get_y() const;
    void set_velocities(float new_x_velocity, float new_y_velocity);
    float get_x_velocity() const;
    float get_y_velocity() const;
    void set_accelerations(float new_x_acceleration, float new_y_acceleration);
    float get_x_acceleration() const;
    float get_y_acceleration() const;
    void move();
    void auto_move(Uint32 now);
    void auto_move();
    void set_auto_move(Uint32 interval);
    void accelerate();
    void auto_accelerate(Uint32 now);
    void auto_accelerate();
    void set_auto_accelerate(Uint32 interval);
    // The move, animation and acceleration timers count from `now`.
    void start_timers(Uint32 now);
    void map_world_to_screen(Sint32 view_x, Sint32 view_y);
    void map_world_to_screen();
    bool is_on_screen(const KoView& view);
    bool is_on_screen(Uint32 view_x, Uint32 view_y);
    bool is_on_screen();
    // One pass of the sprite's own life, drawing apart: it moves, animates
    // and accelerates as its timers say at `now`, and is placed on the view.
    virtual void update(Uint32 now, const KoView& view);
    // That pass, then the sprite drawn on `target`; without them at
    // SDL_GetTicks() on SDL's video surface.
    void update_everything(Uint32 now, const KoView& view, SDL_Surface* target);
    void update_everything(Sint32 view_x, Sint32 view_y);
    void update_everything();

    // Collision tests, on world positions and the frame shown.
    bool bb_collision(KoSprite* other);
    bool bb_80_collision(KoSprite* other);
    bool pp_collision(KoSprite* other);
    bool pp_slow_collision(KoSprite* other);
    Uint32 get_pixel_32(Uint32 pixel_x, Uint32 pixel_y);

    bool visible;
    Sint32 height;
    Sint32 width;
    Uint32 first_frame;
    Uint32 last_frame;
    bool loop_forever;
    Uint32 loops_left;
    Uint32 last_move_ticks;
    Uint32 last_animate_ticks;
    Uint32 last_accelerate_ticks;
    Uint32 auto_move_interval;
    Uint32 auto_animate_interval;
    Uint32 auto_accelerate_interval;
    Sint32 animation_stack_top;
    KoAnimationState animation_stack[animation_stack_size];
    Uint32 current_frame;
    bool auto_destruct;
    Uint32 frame_count;
    SDL_Surface* sheet;
    SDL_Surface* current_surface;
    SDL_Surface** frames;
    Uint32 transparent_colour;
    float x;
    float y;
    float x_velocity;
    float y_velocity;
    float x_acceleration;
    float y_acceleration;
    float screen_x;
    float screen_y;
    Sint32 height_margin;
    Sint32 width_margin;

private:
    void construct(SDL_Surface* own_sheet, Uint32 frames_across, Uint32 frame_rows);
    void initialize_sprite();
    void create_frames(Uint32 frames_across, Uint32 frame_rows);
    void create_frames();
    void end_auto_destruct();
};

// Reads a BMP file and converts it to the display format; null if it
// cannot be read. The video mode must be set.
SDL_Surface* ko_load_picture(const char* path);

// The timer rule shared by every timed operation of the toolkit: true when
// the timer is on and more than `interval` ms have passed from `last_ticks`
// to `now` (SDL_GetTicks() without it); it then records `now` in `last_ticks`.
bool ko_timer_due(Uint32 interval, Uint32& last_ticks, Uint32 now);
bool ko_timer_due(Uint32 interval, Uint32& last_ticks);

#endif
