// The whole-number scale a picture is shown at on a bigger display, every
// pixel a sharp square: the desktop's fullscreen and the web page's
// picture both take the largest that fits.
#ifndef PICTURE_SCALE_H
#define PICTURE_SCALE_H

class PictureScale {
public:
    // The largest whole scale at which the picture fits the display; 0
    // where it does not fit even at 1.
    static int fitting(int display_width, int display_height, int picture_width, int picture_height);
};

#endif
