// A snowflake: frame 0 a soft falling flake, frames 1 to 5 one twinkle,
// a sparkle that grows to a star and fades back.
#ifndef SNOW_PICTURE_H
#define SNOW_PICTURE_H

#include "Canvas.h"

Canvas paint_snow();

#endif
