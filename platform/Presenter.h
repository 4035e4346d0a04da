// Where the game's pictures go: it opens the display, gives the game the
// surface it draws each whole picture on, and shows that picture when asked.
// Drawing and presenting are separate steps, so a pacing may draw and show
// fewer pictures than the game runs passes.
#ifndef PRESENTER_H
#define PRESENTER_H

#include <SDL.h>

class Presenter {
public:
    virtual ~Presenter() = default;
    // Opens the display (SDL's video is started) for a picture of the given
    // size, at `depth` bits per pixel or the display's own with 0. Answers
    // the surface to draw on, or null with SDL's error set.
    virtual SDL_Surface* open(int width, int height, int depth) = 0;
    // Shows the picture drawn on that surface.
    virtual void present() = 0;
    // Asks for the switch between a window and fullscreen, made when the
    // next picture is presented (never inside SDL's event handling); a
    // display without both takes no notice.
    virtual void request_switch() {}
};

#endif
