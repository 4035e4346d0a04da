// A screen that shows only whole pictures. On the handheld SDL's fbcon
// driver gives a software video mode at the display's depth the
// framebuffer's own memory, so a picture drawn there is scanned out while
// it is being drawn: the background of a new picture before its sprites.
// Here each picture is drawn on a surface of its own in the screen's
// format and copied onto the screen whole when it is shown, after the
// display's vertical blank where the framebuffer offers to wait for one.
// On a screen bigger than the picture (a 640x480 framebuffer) the copy
// is the picture at the largest whole scale that fits, centred on black;
// only the parts that differ from the picture shown before are scaled.
#ifndef WHOLE_PICTURE_SCREEN_H
#define WHOLE_PICTURE_SCREEN_H

#include <SDL.h>

#include "PictureScale.h"

class WholePictureScreen {
public:
    WholePictureScreen() = default;
    ~WholePictureScreen();
    WholePictureScreen(const WholePictureScreen&) = delete;
    WholePictureScreen& operator=(const WholePictureScreen&) = delete;

    // The surface to draw each picture of `width` x `height` on, in the
    // format of SDL's video surface `screen` (a mode already set, at least
    // the picture's size; the border around the picture is made black);
    // null when out of memory.
    SDL_Surface* open(SDL_Surface* screen, int width, int height);
    // Copies the picture onto the screen and shows it.
    void show();
    SDL_Surface* picture() const { return drawn; }
    // The picture's scale on the screen.
    int scale() const { return placement.scale; }

private:
    void open_vertical_blank();
    void copy_scaled();

    SDL_Surface* screen = nullptr;
    SDL_Surface* drawn = nullptr;
    SDL_Surface* shown = nullptr;   // the picture last scaled onto the screen, at a scale above 1
    bool shown_once = false;
    PictureScale::Placement placement{1, 0, 0};
    [[maybe_unused]] int framebuffer = -1;   // open while it offers FBIO_WAITFORVSYNC (Linux only)
};

#endif
