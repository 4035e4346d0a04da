/*
 * Works out how many pictures a second the display shows. rate_hz asks SDL which video driver
 * runs, and only under fbcon reads the framebuffer's timings and hands them to framebuffer_hz;
 * otherwise, or when that read fails, it answers usual_hz. SDL names no driver before its video is
 * started.
 */
#include "DisplayRefresh.h"

#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <fcntl.h>
#include <linux/fb.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

#if defined(__linux__)
// The timings of the framebuffer SDL's fbcon driver opens; false when they
// cannot be read.
bool read_framebuffer_timings(FramebufferTimings& timings)
{
    int descriptor = open(DisplayRefresh::framebuffer_device(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    fb_var_screeninfo info;
    bool read = ioctl(descriptor, FBIOGET_VSCREENINFO, &info) == 0;
    close(descriptor);
    if (!read)
        return false;
    timings = FramebufferTimings{info.pixclock,     info.xres,         info.left_margin,
                                 info.right_margin, info.hsync_len,    info.yres,
                                 info.upper_margin, info.lower_margin, info.vsync_len,
                                 (info.vmode & FB_VMODE_INTERLACED) != 0,
                                 (info.vmode & FB_VMODE_DOUBLE) != 0};
    return true;
}
#else
bool read_framebuffer_timings(FramebufferTimings&) { return false; }
#endif

} // namespace

const char* DisplayRefresh::framebuffer_device()
{
    const char* device = std::getenv("SDL_FBDEV");
    return device ? device : "/dev/fb0";
}

double DisplayRefresh::framebuffer_hz(const FramebufferTimings& timings)
{
    // The first term is made a double so that the whole sum is one, and large Uint32 timings
    // cannot wrap around.
    double line = double(timings.left_margin) + timings.xres + timings.right_margin + timings.hsync_len;
    double lines = double(timings.upper_margin) + timings.yres + timings.lower_margin + timings.vsync_len;
    if (timings.pixclock_ps == 0 || line == 0 || lines == 0)
        return usual_hz;
    // A whole picture takes pixclock_ps * line * lines picoseconds: 40000 ps with 800 pixels a
    // line and 500 lines gives 1e12 / 1.6e10 = 62.5 Hz.
    double hz = 1e12 / (double(timings.pixclock_ps) * line * lines);
    // An interlaced refresh draws every other line, so 62.5 becomes 125; doublescan draws each
    // line twice, so 62.5 becomes 31.25.
    if (timings.interlaced)
        hz *= 2;
    if (timings.doublescan)
        hz /= 2;
    return hz >= lowest_hz ? hz : usual_hz;
}

bool DisplayRefresh::on_framebuffer_console()
{
    char driver[32];
    return SDL_VideoDriverName(driver, sizeof driver) && std::strcmp(driver, "fbcon") == 0;
}

double DisplayRefresh::rate_hz()
{
    FramebufferTimings timings;
    if (on_framebuffer_console() && read_framebuffer_timings(timings))
        return framebuffer_hz(timings);
    return usual_hz;
}
