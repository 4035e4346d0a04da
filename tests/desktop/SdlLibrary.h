// Which SDL 1.2 the test runs on: the classic library, or the one built on
// SDL2 (sdl12-compat), which numbers its releases from 1.2.50 on.
#ifndef SDL_LIBRARY_H
#define SDL_LIBRARY_H

#include <SDL.h>

inline bool sdl_built_on_sdl2()
{
    return SDL_Linked_Version()->patch >= 50;
}

#endif
