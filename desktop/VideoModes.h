// The display as the presenter uses it: the desktop's own size, whether it
// is the Linux framebuffer console, and video modes to show pictures in.
// The real one is SDL's; tests use displays that refuse some modes.
#ifndef VIDEO_MODES_H
#define VIDEO_MODES_H

#include <SDL.h>

#include "DisplayRefresh.h"

class VideoModes {
public:
    virtual ~VideoModes() = default;
    // The desktop's size, asked before the first mode is set.
    virtual int desktop_width() const { return SDL_GetVideoInfo()->current_w; }
    virtual int desktop_height() const { return SDL_GetVideoInfo()->current_h; }
    // SDL's fbcon driver (a handheld's screen), whose desktop is the
    // framebuffer's mode.
    virtual bool framebuffer_console() const { return DisplayRefresh::on_framebuffer_console(); }
    // SDL_SetVideoMode: the video surface, or null if the display refuses.
    virtual SDL_Surface* set(int width, int height, int depth, Uint32 flags)
    {
        return SDL_SetVideoMode(width, height, depth, flags);
    }
};

#endif
