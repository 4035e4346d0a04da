// A screen that shows only whole pictures. On the handheld SDL's fbcon
// driver gives a software video mode at the display's depth the
// framebuffer's own memory, so a picture drawn there is scanned out while
// it is being drawn: the background of a new picture before its sprites.
// Here each picture is drawn on a surface of its own in the screen's
// format and copied onto the screen whole when it is shown, after the
// display's vertical blank where the framebuffer offers to wait for one.
#ifndef WHOLE_PICTURE_SCREEN_H
#define WHOLE_PICTURE_SCREEN_H

#include <SDL.h>

class WholePictureScreen {
public:
    WholePictureScreen() = default;
    ~WholePictureScreen();
    WholePictureScreen(const WholePictureScreen&) = delete;
    WholePictureScreen& operator=(const WholePictureScreen&) = delete;

    // The surface to draw each picture on, in the format of SDL's video
    // surface `screen` (a mode already set); null when out of memory.
    SDL_Surface* open(SDL_Surface* screen);
    // Copies the picture onto the screen and shows it.
    void show();
    SDL_Surface* picture() const { return drawn; }

private:
    void open_vertical_blank();

    SDL_Surface* screen = nullptr;
    SDL_Surface* drawn = nullptr;
    [[maybe_unused]] int framebuffer = -1;   // open while it offers FBIO_WAITFORVSYNC (Linux only)
};

#endif
