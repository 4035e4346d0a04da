// The game's top-level X window, which the window manager moves and
// focuses: classic SDL 1.2 names it `wmwindow` (its drawing window lies
// inside it); the SDL 1.2 built on SDL2 has one window, named only as
// `window`.
#ifndef TOP_WINDOW_H
#define TOP_WINDOW_H

#include <SDL_syswm.h>

inline Window top_window_of(const SDL_SysWMinfo& info)
{
    return info.info.x11.wmwindow != None ? info.info.x11.wmwindow : info.info.x11.window;
}

#endif
