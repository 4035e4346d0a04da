// The desktop's big, crisp window. The game draws its picture on a canvas
// of the picture's size; presenting scales it, nearest-neighbour by a whole
// number, onto the display: in a window, as large as keeps the window within
// three quarters of the desktop's height, or fullscreen at the desktop's own
// resolution, centred on black at the largest scale that fits (F11 or
// Alt+Enter switch, see InputEdge). Where SDL2 scales the window
// (WindowScaling), the window's surface is the picture's size and presenting
// copies the picture there. A display that refuses a mode
// gets the next smaller scale, down to 1, with one line on standard error.
// Where no scale above 1 fits even fullscreen (the handheld's 320x240
// screen), and on the framebuffer console of any size, the game draws on a
// picture of the screen's own format, which presenting copies onto the
// screen whole (WholePictureScreen): on a framebuffer bigger than the
// picture, in the framebuffer's own mode at the largest whole scale that
// fits, centred on black.
#ifndef SCALING_PRESENTER_H
#define SCALING_PRESENTER_H

#include "Presenter.h"
#include "VideoModes.h"
#include "WindowScaling.h"
#include "WholePictureScreen.h"

class ScalingPresenter : public Presenter {
public:
    // Made before SDL starts (see WindowScaling).
    explicit ScalingPresenter(VideoModes& modes, WindowScaling scaling = WindowScaling::of_linked_sdl());
    ~ScalingPresenter() override;
    ScalingPresenter(const ScalingPresenter&) = delete;
    ScalingPresenter& operator=(const ScalingPresenter&) = delete;

    // The largest whole scale whose height stays within 3/4 of the
    // desktop's, at least 1.
    static int window_scale(int desktop_height, int picture_height);

    SDL_Surface* open(int width, int height, int depth) override;
    void present() override;

    void request_switch() override { switch_requested = true; }

    // The picture's scale on the display, whoever scales it.
    int scale() const { return picture_scale; }
    bool is_fullscreen() const { return fullscreen; }
    // SDL's video surface, which the scaled picture is shown on.
    SDL_Surface* display() const { return video; }

private:
    SDL_Surface* open_whole_screen(int fitting);
    bool open_window();
    bool open_fullscreen();
    bool takes_canvas_format(const SDL_Surface* surface) const;
    bool make_canvas();
    void switch_mode();
    void clear_display();

    VideoModes& modes;
    WindowScaling scaling;
    int picture_width = 0, picture_height = 0;
    int depth = 0;
    int desktop_width = 0, desktop_height = 0;
    SDL_Surface* video = nullptr;
    SDL_Surface* canvas = nullptr;
    int picture_scale = 1;
    // What the game scales the picture by on the display's surface.
    int drawn_scale = 1;
    int left = 0, top = 0;
    bool fullscreen = false;
    bool switch_requested = false;
    WholePictureScreen whole_pictures;
};

#endif
