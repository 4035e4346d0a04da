#include "KoSprite.h"

// ---------------------------------------------------------------------------
// Pictures and the timer rule
// ---------------------------------------------------------------------------

// A surface of the display format that is never blended: it carries no
// per-surface alpha, whatever its source had (a format with an alpha
// channel gives it one). Keyed blits of it then take the plain colour-key
// path; at 32 bpp the SDL 1.2 built on SDL2 would otherwise blend every
// pixel of every blit, many times slower.
static SDL_Surface* never_blended(SDL_Surface* surface)
{
    if (surface)
        SDL_SetAlpha(surface, 0, SDL_ALPHA_OPAQUE);
    return surface;
}

static SDL_Surface* opaque_display_copy(SDL_Surface* original)
{
    return never_blended(SDL_DisplayFormat(original));
}

SDL_Surface* ko_load_picture(const char* path)
{
    SDL_Surface* loaded = SDL_LoadBMP_RW(SDL_RWFromFile(path, "rb"), 1);
    if (!loaded)
        return nullptr;
    SDL_Surface* converted = opaque_display_copy(loaded);
    SDL_FreeSurface(loaded);
    return converted;
}

// A picture already in the display format is copied pixel for pixel.
static SDL_Surface* copy_of_picture(const SDL_Surface* picture)
{
    return picture ? opaque_display_copy(const_cast<SDL_Surface*>(picture)) : nullptr;
}

// A blank surface of the given size, as converting a blank picture to the
// display format would give it, without the conversion: all zero, in the
// format (and in the memory, video or system) of the sheet, or of the
// display in system memory for a sprite without one.
static SDL_Surface* blank_frame(const SDL_Surface* sheet, int width, int height)
{
    const SDL_PixelFormat* format = sheet ? sheet->format : SDL_GetVideoSurface()->format;
    Uint32 memory = sheet ? sheet->flags & SDL_HWSURFACE : SDL_SWSURFACE;
    SDL_Surface* blank = SDL_CreateRGBSurface(memory, width, height, format->BitsPerPixel, format->Rmask,
                                              format->Gmask, format->Bmask, format->Amask);
    if (blank && format->palette)
        SDL_SetColors(blank, format->palette->colors, 0, format->palette->ncolors);
    return never_blended(blank);
}

bool ko_timer_due(Uint32 interval, Uint32& last_ticks, Uint32 now)
{
    if (interval == 0 || Uint32(now - last_ticks) <= interval)
        return false;
    last_ticks = now;
    return true;
}

bool ko_timer_due(Uint32 interval, Uint32& last_ticks) { return ko_timer_due(interval, last_ticks, SDL_GetTicks()); }

KoView ko_video_view(Sint32 x, Sint32 y)
{
    const SDL_Surface* video = SDL_GetVideoSurface();
    return KoView{x, y, video->w, video->h};
}

// ---------------------------------------------------------------------------
// Construction: load the sheet, cut it into frames
// ---------------------------------------------------------------------------

KoSprite::KoSprite(const char* path, Uint32 frames_across)
{
    construct(ko_load_picture(path), frames_across, 1);
}

KoSprite::KoSprite(const char* path, Uint32 frames_across, Uint32 frame_rows)
{
    construct(ko_load_picture(path), frames_across, frame_rows);
}

KoSprite::KoSprite(const SDL_Surface* picture, Uint32 frames_across)
{
    construct(copy_of_picture(picture), frames_across, 1);
}

KoSprite::KoSprite(const SDL_Surface* picture, Uint32 frames_across, Uint32 frame_rows)
{
    construct(copy_of_picture(picture), frames_across, frame_rows);
}

void KoSprite::construct(SDL_Surface* own_sheet, Uint32 frames_across, Uint32 frame_rows)
{
    // A grid of no frames cannot be cut; a sprite always has one at least.
    if (frames_across == 0)
        frames_across = 1;
    if (frame_rows == 0)
        frame_rows = 1;

    initialize_sprite();
    sheet = own_sheet;
    frame_count = frames_across * frame_rows;
    first_frame = 0;
    last_frame = frame_count - 1;
    Uint32 sheet_width = sheet ? Uint32(sheet->w) : 0;
    Uint32 sheet_height = sheet ? Uint32(sheet->h) : 0;
    height = Sint32(sheet_height / frame_rows);
    width = Sint32(sheet_width / frames_across);
    create_frames(frames_across, frame_rows);
    set_currentFrame(0);
    height_margin = height / 10;
    width_margin = width / 10;
    clear_animation_stack();
    push_animation_stack();
}

void KoSprite::initialize_sprite()
{
    x_velocity = y_velocity = 0.0f;
    x_acceleration = y_acceleration = 0.0f;
    start_timers(SDL_GetTicks());
    visible = true;
    auto_move_interval = auto_animate_interval = auto_accelerate_interval = 0;
    loop_forever = false;
    loops_left = 0;
    auto_destruct = false;
    x = y = screen_x = screen_y = 0.0f;
    // Matches no pixel of a display format without alpha, so a sprite
    // that is never keyed is wholly opaque to the pixel tests.
    transparent_colour = 0xFFFFFFFF;
    sheet = nullptr;
    current_surface = nullptr;
    frames = nullptr;
    current_frame = 0;
    animation_stack_top = -1;
    for (KoAnimationState& state : animation_stack)
        state = KoAnimationState{};
}

void KoSprite::create_frames()
{
    create_frames(frame_count, 1);
}

void KoSprite::create_frames(Uint32 frames_across, Uint32 frame_rows)
{
    frames = new SDL_Surface*[frames_across * frame_rows];
    // Frames of no pixels still get a real surface, so that every frame
    // pointer can be blitted, keyed and locked; drawing uses width and
    // height, which stay 0, so such a frame shows nothing.
    int surface_width = width > 0 ? width : 1;
    int surface_height = height > 0 ? height : 1;
    SDL_Rect destination = {0, 0, Uint16(width), Uint16(height)};
    SDL_Rect source = {0, 0, Uint16(width), Uint16(height)};
    for (Uint32 column = 0; column < frames_across; ++column) {
        for (Uint32 row = 0; row < frame_rows; ++row) {
            Uint32 index = column + row * frames_across;
            frames[index] = blank_frame(sheet, surface_width, surface_height);
            source.x = Sint16(column * Uint32(width));
            source.y = Sint16(row * Uint32(height));
            SDL_Rect target = destination;
            if (sheet && width > 0 && height > 0)
                SDL_UpperBlit(sheet, &source, frames[index], &target);
        }
    }
}

KoSprite::~KoSprite()
{
    SDL_FreeSurface(sheet);
    for (Uint32 i = 0; i < frame_count; ++i)
        SDL_FreeSurface(frames[i]);
    delete[] frames;
}

// ---------------------------------------------------------------------------
// Frames, visibility, drawing and the colour key
// ---------------------------------------------------------------------------

void KoSprite::set_currentFrame(Uint32 frame)
{
    current_frame = frame < frame_count ? frame : frame_count - 1;
    current_surface = frames[current_frame];
}

Uint32 KoSprite::get_currentFrame() const { return current_frame; }
Sint32 KoSprite::get_height() const { return height; }
Sint32 KoSprite::get_width() const { return width; }
void KoSprite::make_visible() { visible = true; }
void KoSprite::make_invisible() { visible = false; }
void KoSprite::hide() { make_invisible(); }
void KoSprite::set_visibility(bool visibility) { visible = visibility; }
bool KoSprite::is_visible() const { return visible; }

bool KoSprite::toggle_visibility()
{
    visible = !visible;
    return visible;
}

// A screen coordinate as a blit position: truncated toward zero, negative
// (or not a number) drawn at 0, and far positions kept far rather than
// wrapped around by the 16-bit rectangle.
static Sint16 blit_coordinate(float screen_coordinate)
{
    if (!(screen_coordinate > 0.0f))
        return 0;
    if (screen_coordinate >= 32767.0f)
        return 32767;
    return Sint16(screen_coordinate);
}

SDL_Rect KoSprite::drawn_box() const
{
    return SDL_Rect{blit_coordinate(screen_x), blit_coordinate(screen_y), Uint16(width), Uint16(height)};
}

void KoSprite::draw_onto(SDL_Surface* surface)
{
    if (!visible)
        return;
    SDL_Rect destination = drawn_box();
    SDL_Rect source = {0, 0, destination.w, destination.h};
    SDL_UpperBlit(frames[current_frame], &source, surface, &destination);
}

void KoSprite::draw()
{
    draw_onto(SDL_GetVideoSurface());
}

void KoSprite::set_transparent_colour(Sint32 red, Sint32 green, Sint32 blue)
{
    const Uint32 key_flags = SDL_SRCCOLORKEY | SDL_RLEACCEL;
    transparent_colour = SDL_MapRGB(SDL_GetVideoSurface()->format,
                                    Uint8(red & 0xFF), Uint8(green & 0xFF), Uint8(blue & 0xFF));
    if (sheet)
        SDL_SetColorKey(sheet, key_flags, transparent_colour);
    for (Uint32 i = 0; i < frame_count; ++i)
        SDL_SetColorKey(frames[i], key_flags, transparent_colour);
}

void KoSprite::movement_callback() {}
void KoSprite::animation_callback() {}
void KoSprite::acceleration_callback() {}

// ---------------------------------------------------------------------------
// Animation and its stack of saved animations
// ---------------------------------------------------------------------------

void KoSprite::set_auto_animate(Uint32 interval, Uint32 loops)
{
    loop_forever = loops == 0;
    auto_animate_interval = interval;
    loops_left = loops;
    push_animation_stack();
}

void KoSprite::set_auto_animate(Uint32 interval)
{
    set_auto_animate(interval, 0);
}

void KoSprite::set_animation_subset(Uint32 first, Uint32 last)
{
    Uint32 start = first < frame_count ? first : frame_count - 1;
    Uint32 end = last < start ? start : last;
    if (end >= frame_count)
        end = frame_count - 1;
    first_frame = start;
    last_frame = end;
    set_currentFrame(start);
}

void KoSprite::set_auto_destruct(Uint32 first, Uint32 last, Uint32 interval, Uint32 loops)
{
    if (auto_destruct)
        return;
    make_visible();
    clear_animation_stack();
    set_animation_subset(first, last);
    set_auto_animate(interval, loops == 0 ? 1 : loops);
    auto_destruct = true;
}

void KoSprite::set_auto_destruct(Uint32 first, Uint32 last, Uint32 interval)
{
    set_auto_destruct(first, last, interval, 1);
}

void KoSprite::push_animation_stack()
{
    if (auto_destruct)
        return;
    animation_stack_top += 1;
    if (animation_stack_top == animation_stack_size)
        animation_stack_top = animation_stack_size - 1;
    // An endless animation never returns, so it replaces the whole stack.
    if (loop_forever)
        animation_stack_top = 0;
    animation_stack[animation_stack_top] = KoAnimationState{
        current_frame, first_frame, last_frame, loop_forever, loops_left, auto_animate_interval};
}

void KoSprite::pop_animation_stack()
{
    if (auto_destruct)
        return;
    if (animation_stack_top > -1)
        animation_stack_top -= 1;
    if (animation_stack_top == -1)
        return;
    const KoAnimationState& state = animation_stack[animation_stack_top];
    set_currentFrame(state.frame);
    first_frame = state.first_frame;
    last_frame = state.last_frame;
    loop_forever = state.loop_forever;
    loops_left = state.loops_left;
    auto_animate_interval = state.interval;
}

void KoSprite::clear_animation_stack()
{
    animation_stack_top = -1;
}

void KoSprite::animate()
{
    current_frame += 1;
    if (current_frame > last_frame) {
        if (loop_forever) {
            set_currentFrame(first_frame);
        } else {
            loops_left -= 1;
            if (loops_left != 0)
                set_currentFrame(first_frame);
            else if (auto_destruct)
                end_auto_destruct();
            else
                pop_animation_stack();
        }
    }
    animation_callback();
    set_currentFrame(current_frame);
}

// The last pass of a self-ending animation: the sprite hides, stops, and
// is left with a still animation as its only saved one.
void KoSprite::end_auto_destruct()
{
    make_invisible();
    set_auto_accelerate(0);
    set_auto_move(0);
    auto_destruct = false;
    clear_animation_stack();
    set_auto_animate(0);
}

void KoSprite::auto_animate(Uint32 now)
{
    if (ko_timer_due(auto_animate_interval, last_animate_ticks, now))
        animate();
}

void KoSprite::auto_animate() { auto_animate(SDL_GetTicks()); }

// ---------------------------------------------------------------------------
// Motion and screen placement
// ---------------------------------------------------------------------------

void KoSprite::set_world_position(Sint32 new_x, Sint32 new_y)
{
    x = float(new_x);
    y = float(new_y);
}

// Truncation toward zero, kept defined for positions no int can hold.
static Sint32 truncate_position(float position)
{
    if (!(position > -2147483648.0f))
        return position != position ? 0 : -2147483647 - 1;
    if (position >= 2147483648.0f)
        return 2147483647;
    return Sint32(position);
}

Sint32 KoSprite::get_x() const { return truncate_position(x); }
Sint32 KoSprite::get_y() const { return truncate_position(y); }

void KoSprite::set_velocities(float new_x_velocity, float new_y_velocity)
{
    x_velocity = new_x_velocity;
    y_velocity = new_y_velocity;
}

float KoSprite::get_x_velocity() const { return x_velocity; }
float KoSprite::get_y_velocity() const { return y_velocity; }

void KoSprite::set_accelerations(float new_x_acceleration, float new_y_acceleration)
{
    x_acceleration = new_x_acceleration;
    y_acceleration = new_y_acceleration;
}

float KoSprite::get_x_acceleration() const { return x_acceleration; }
float KoSprite::get_y_acceleration() const { return y_acceleration; }

void KoSprite::move()
{
    x = x + x_velocity;
    y = y + y_velocity;
    movement_callback();
    map_world_to_screen();
}

void KoSprite::auto_move(Uint32 now)
{
    if (ko_timer_due(auto_move_interval, last_move_ticks, now))
        move();
}

void KoSprite::auto_move() { auto_move(SDL_GetTicks()); }

void KoSprite::set_auto_move(Uint32 interval) { auto_move_interval = interval; }

void KoSprite::accelerate()
{
    x_velocity = x_velocity + x_acceleration;
    y_velocity = y_velocity + y_acceleration;
    acceleration_callback();
}

void KoSprite::auto_accelerate(Uint32 now)
{
    if (ko_timer_due(auto_accelerate_interval, last_accelerate_ticks, now))
        accelerate();
}

void KoSprite::auto_accelerate() { auto_accelerate(SDL_GetTicks()); }

void KoSprite::set_auto_accelerate(Uint32 interval) { auto_accelerate_interval = interval; }

void KoSprite::start_timers(Uint32 now)
{
    last_move_ticks = last_animate_ticks = last_accelerate_ticks = now;
}

void KoSprite::map_world_to_screen(Sint32 view_x, Sint32 view_y)
{
    screen_x = x - float(view_x);
    screen_y = y - float(view_y);
}

void KoSprite::map_world_to_screen()
{
    screen_x = x;
    screen_y = y;
}

bool KoSprite::is_on_screen(const KoView& view)
{
    map_world_to_screen(view.x, view.y);
    if (!visible)
        return false;
    // Written so that a position that is not a number is off the screen.
    return screen_x >= 0.0f && screen_x < float(view.width) &&
           screen_y >= 0.0f && screen_y < float(view.height);
}

bool KoSprite::is_on_screen(Uint32 view_x, Uint32 view_y) { return is_on_screen(ko_video_view(Sint32(view_x), Sint32(view_y))); }

bool KoSprite::is_on_screen() { return is_on_screen(0, 0); }

void KoSprite::update(Uint32 now, const KoView& view)
{
    auto_move(now);
    auto_animate(now);
    auto_accelerate(now);
    map_world_to_screen(view.x, view.y);
}

void KoSprite::update_everything(Uint32 now, const KoView& view, SDL_Surface* target)
{
    update(now, view);
    draw_onto(target);
}

void KoSprite::update_everything(Sint32 view_x, Sint32 view_y)
{
    update_everything(SDL_GetTicks(), ko_video_view(view_x, view_y), SDL_GetVideoSurface());
}

void KoSprite::update_everything() { update_everything(0, 0); }

// ---------------------------------------------------------------------------
// Collision tests
// ---------------------------------------------------------------------------

namespace {

// A sprite's integer box in world pixels; right and bottom are one past
// the last column and row. Signed and wide, so that boxes partly left of
// or above the origin compare by where they really are.
struct Box {
    Sint64 left, top, right, bottom;

    bool meets(const Box& other) const
    {
        return !(bottom < other.top || top > other.bottom ||
                 right < other.left || left > other.right);
    }
};

Box frame_box(const KoSprite& sprite)
{
    Sint64 left = sprite.get_x();
    Sint64 top = sprite.get_y();
    return Box{left, top, left + sprite.width, top + sprite.height};
}

Box reduced_box(const KoSprite& sprite)
{
    Box box = frame_box(sprite);
    return Box{box.left + sprite.width_margin, box.top + sprite.height_margin,
               box.right - sprite.width_margin, box.bottom - sprite.height_margin};
}

Box overlap(const Box& a, const Box& b)
{
    return Box{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
               a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
}

Uint32 read_pixel_32(const SDL_Surface* surface, Sint64 column, Sint64 row)
{
    const Uint8* pixels = static_cast<const Uint8*>(surface->pixels);
    const Uint8* at = pixels + row * surface->pitch + column * 4;
    Uint32 value;
    SDL_memcpy(&value, at, sizeof value);
    return value;
}

// Walks the overlap of two sprites' frame boxes row by row, left to right,
// and answers whether some pixel is opaque in both frames.
template <typename ReadPixel>
bool opaque_in_both(KoSprite& one, KoSprite& other, ReadPixel read)
{
    Box one_box = frame_box(one);
    Box other_box = frame_box(other);
    Box common = overlap(one_box, other_box);
    for (Sint64 row = common.top; row < common.bottom; ++row) {
        for (Sint64 column = common.left; column < common.right; ++column) {
            if (read(one, column - one_box.left, row - one_box.top) != one.transparent_colour &&
                read(other, column - other_box.left, row - other_box.top) != other.transparent_colour)
                return true;
        }
    }
    return false;
}

} // namespace

bool KoSprite::bb_collision(KoSprite* other)
{
    if (!is_visible() || !other->is_visible())
        return false;
    return frame_box(*this).meets(frame_box(*other));
}

bool KoSprite::bb_80_collision(KoSprite* other)
{
    if (!is_visible() || !other->is_visible())
        return false;
    return reduced_box(*this).meets(reduced_box(*other));
}

Uint32 KoSprite::get_pixel_32(Uint32 pixel_x, Uint32 pixel_y)
{
    if (current_surface->format->BytesPerPixel != 4 || pixel_x >= Uint32(width) || pixel_y >= Uint32(height))
        return transparent_colour;
    SDL_LockSurface(current_surface);
    Uint32 value = read_pixel_32(current_surface, pixel_x, pixel_y);
    SDL_UnlockSurface(current_surface);
    return value;
}

bool KoSprite::pp_slow_collision(KoSprite* other)
{
    if (!bb_collision(other))
        return false;
    return opaque_in_both(*this, *other, [](KoSprite& sprite, Sint64 column, Sint64 row) {
        return sprite.get_pixel_32(Uint32(column), Uint32(row));
    });
}

bool KoSprite::pp_collision(KoSprite* other)
{
    if (!bb_collision(other))
        return false;
    SDL_Surface* my_frame = current_surface;
    SDL_Surface* their_frame = other->current_surface;
    if (my_frame->format->BytesPerPixel != 4 || their_frame->format->BytesPerPixel != 4)
        return false;
    SDL_LockSurface(my_frame);
    SDL_LockSurface(their_frame);
    bool hit = opaque_in_both(*this, *other, [](KoSprite& sprite, Sint64 column, Sint64 row) {
        return read_pixel_32(sprite.current_surface, column, row);
    });
    SDL_UnlockSurface(my_frame);
    SDL_UnlockSurface(their_frame);
    return hit;
}
