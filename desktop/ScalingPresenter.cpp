#include "ScalingPresenter.h"

#include <cstdarg>
#include <cstdio>

#include "PictureScale.h"
#include "ScaleNearest.h"
#include "ScreenFormat.h"

namespace {

// One line on standard error about the display.
__attribute__((format(printf, 1, 2))) void say(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::fprintf(stderr, "Vantrelle: ");
    std::vfprintf(stderr, format, arguments);
    std::fputc('\n', stderr);
    va_end(arguments);
}

} // namespace

ScalingPresenter::ScalingPresenter(VideoModes& modes, WindowScaling scaling) : modes(modes), scaling(scaling)
{
}

ScalingPresenter::~ScalingPresenter()
{
    SDL_FreeSurface(canvas);
}

int ScalingPresenter::window_scale(int desktop_height, int picture_height)
{
    int scale = 3 * desktop_height / (4 * picture_height);
    return scale > 1 ? scale : 1;
}

SDL_Surface* ScalingPresenter::open(int width, int height, int wanted_depth)
{
    picture_width = width;
    picture_height = height;
    depth = wanted_depth;
    desktop_width = modes.desktop_width();
    desktop_height = modes.desktop_height();
    int fitting = PictureScale::fitting(desktop_width, desktop_height, width, height);
    if (fitting <= 1 || modes.framebuffer_console())
        return open_whole_screen(fitting);
    if (!open_window())
        return nullptr;
    // Every later mode comes in the canvas's format.
    depth = video->format->BitsPerPixel;
    return make_canvas() ? canvas : nullptr;
}

// The framebuffer console is shown in its own mode, which a picture that
// fits fills by a whole scale; else, and on a desktop too small for 2x, the
// mode is the picture's size.
SDL_Surface* ScalingPresenter::open_whole_screen(int fitting)
{
    video = nullptr;
    if (fitting >= 1 && modes.framebuffer_console())
        video = modes.set(desktop_width, desktop_height, depth, 0);
    if (!video)
        video = modes.set(picture_width, picture_height, depth, 0);
    if (!video)
        return nullptr;
    SDL_Surface* picture = whole_pictures.open(video, picture_width, picture_height);
    picture_scale = whole_pictures.scale();
    return picture;
}

bool ScalingPresenter::make_canvas()
{
    canvas = ScreenFormat::new_surface(*video, picture_width, picture_height);
    return canvas != nullptr;
}

bool ScalingPresenter::takes_canvas_format(const SDL_Surface* surface) const
{
    if (!canvas)
        return true;
    const SDL_PixelFormat& a = *surface->format;
    const SDL_PixelFormat& b = *canvas->format;
    return a.BitsPerPixel == b.BitsPerPixel && a.Rmask == b.Rmask && a.Gmask == b.Gmask && a.Bmask == b.Bmask;
}

bool ScalingPresenter::open_window()
{
    int wanted = window_scale(desktop_height, picture_height);
    for (int scale = wanted; scale >= 1; --scale) {
        scaling.tell_sdl2_window_scale(scale);
        int drawn = scaling.drawn_scale(scale);
        SDL_Surface* surface = modes.set(picture_width * drawn, picture_height * drawn, depth, 0);
        if (!surface || !takes_canvas_format(surface))
            continue;
        if (scale < wanted)
            say("the display refused the window at %dx; showing the game at %dx (%d pixels high)", wanted,
                scale, picture_height * scale);
        video = surface;
        picture_scale = scale;
        drawn_scale = drawn;
        left = top = 0;
        fullscreen = false;
        return true;
    }
    say("the display refused every window from %dx down to 1x (%dx%d)", wanted, picture_width, picture_height);
    return false;
}

bool ScalingPresenter::open_fullscreen()
{
    SDL_Surface* surface = modes.set(desktop_width, desktop_height, depth, SDL_FULLSCREEN);
    if (!surface || !takes_canvas_format(surface))
        return false;
    PictureScale::Placement placement = PictureScale::centred(surface->w, surface->h, picture_width, picture_height);
    video = surface;
    picture_scale = drawn_scale = placement.scale;
    left = placement.left;
    top = placement.top;
    fullscreen = true;
    return true;
}

// From the window to fullscreen and back. A display that refuses
// fullscreen gets its window again, as it may have closed it.
void ScalingPresenter::switch_mode()
{
    switch_requested = false;
    if (!canvas)
        return;
    if (!fullscreen) {
        if (open_fullscreen()) {
            clear_display();
            return;
        }
        say("the display refused fullscreen at %dx%d; staying in the window", desktop_width, desktop_height);
    }
    if (open_window())
        clear_display();
}

void ScalingPresenter::clear_display()
{
    SDL_FillRect(video, nullptr, SDL_MapRGB(video->format, 0, 0, 0));
    SDL_Flip(video);
}

void ScalingPresenter::present()
{
    if (switch_requested)
        switch_mode();
    if (!canvas) {
        whole_pictures.show();
        return;
    }
    if (SDL_MUSTLOCK(video) && SDL_LockSurface(video) < 0)
        return;
    scale_nearest(*canvas, *video, drawn_scale, left, top);
    if (SDL_MUSTLOCK(video))
        SDL_UnlockSurface(video);
    // The whole display at once: the SDL 1.2 built on SDL2 shows a part
    // updated alone only at a later event pump, up to a picture late.
    SDL_Flip(video);
}
