// The city at night behind the window: sky, moon, stars and three rows of
// buildings with lit windows, snow on the roofs.
#ifndef CITY_PICTURE_H
#define CITY_PICTURE_H

#include "Canvas.h"

Canvas paint_city();

#endif
