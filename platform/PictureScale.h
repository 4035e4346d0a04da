// The whole-number scale a picture is shown at on a bigger display, every
// pixel a sharp square: the desktop's fullscreen, the handheld's bigger
// framebuffers and the web page's picture all take the largest that fits,
// centred.
#ifndef PICTURE_SCALE_H
#define PICTURE_SCALE_H

class PictureScale {
public:
    // Where the picture goes: its scale and its top-left corner.
    struct Placement {
        int scale, left, top;
    };

    // The largest whole scale at which the picture fits the display; 0
    // where it does not fit even at 1.
    static int fitting(int display_width, int display_height, int picture_width, int picture_height);
    // The picture at the largest whole scale that fits (at least 1),
    // centred on the display.
    static Placement centred(int display_width, int display_height, int picture_width, int picture_height);
};

#endif
