/*
 * Integer division gives the whole scale, and half the space left over on each axis gives the
 * corner.
 */
#include "PictureScale.h"

int PictureScale::fitting(int display_width, int display_height, int picture_width, int picture_height)
{
    // Rounds down: 800 over 320 gives 2. The picture's sizes must not be zero.
    int across = display_width / picture_width;
    int down = display_height / picture_height;
    return across < down ? across : down;
}

PictureScale::Placement PictureScale::centred(int display_width, int display_height, int picture_width,
                                              int picture_height)
{
    int scale = fitting(display_width, display_height, picture_width, picture_height);
    if (scale < 1)
        scale = 1;
    // A picture wider than the display gets a negative left: 320 on 240 gives -40.
    return {scale, (display_width - picture_width * scale) / 2, (display_height - picture_height * scale) / 2};
}
