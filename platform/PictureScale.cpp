#include "PictureScale.h"

int PictureScale::fitting(int display_width, int display_height, int picture_width, int picture_height)
{
    int across = display_width / picture_width;
    int down = display_height / picture_height;
    return across < down ? across : down;
}
