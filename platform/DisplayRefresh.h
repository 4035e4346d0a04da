// The display's refresh rate, where it can be learnt: on the Linux
// framebuffer (SDL's fbcon driver, the handheld's) from its timings; where
// SDL 1.2 cannot tell (X11, the dummy driver, a browser) the usual 60 Hz.
#ifndef DISPLAY_REFRESH_H
#define DISPLAY_REFRESH_H

#include <SDL.h>

struct FramebufferTimings {
    Uint32 pixclock_ps;          // picoseconds per pixel; 0 when not known
    Uint32 xres, left_margin, right_margin, hsync_len;
    Uint32 yres, upper_margin, lower_margin, vsync_len;
    bool interlaced, doublescan;
};

class DisplayRefresh {
public:
    static constexpr double usual_hz = 60.0;
    // Below this a picture would hold more play than the pacing lets it:
    // such a rate is taken as not known.
    static constexpr double lowest_hz = 20.0;

    // The rate of the display SDL's video shows on; SDL's video is started.
    static double rate_hz();
    // Whether SDL's video shows on the Linux framebuffer console (its fbcon
    // driver); SDL's video is started.
    static bool on_framebuffer_console();
    // The framebuffer SDL's fbcon driver opens: SDL_FBDEV, or /dev/fb0.
    static const char* framebuffer_device();
    // A framebuffer's rate from its timings, or usual_hz when they do not tell.
    static double framebuffer_hz(const FramebufferTimings& timings);
};

#endif
