/* Preloaded into the game (LD_PRELOAD) by the pace measurement: counts the
 * pictures it presents and its passes (one SDL_PollEvent each)
 * in a file that the measurement reads while the game runs, named by
 * VANTRELLE_PASS_COUNTS. Counting costs a memory increment, no I/O.
 * With VANTRELLE_STOP_AT_PICTURE=N the game stops itself (SIGSTOP) right
 * after showing its Nth picture, and with VANTRELLE_STOP_AT_QUIT=1 when it
 * quits SDL, its last picture still on the screen, so that exactly that
 * picture can be looked at from outside; SIGCONT lets it go on. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdlib.h>

#include <SDL.h>

#include "PassCounts.h"

static struct PassCounts ignored;

static struct PassCounts* counts(void)
{
    static struct PassCounts* shared;
    if (shared)
        return shared;
    const char* path = getenv("VANTRELLE_PASS_COUNTS");
    shared = path ? map_pass_counts(path, 0, PROT_READ | PROT_WRITE) : NULL;
    if (!shared)
        shared = &ignored;
    return shared;
}

static void picture_shown(void)
{
    static long stop_at = -1;
    if (stop_at < 0) {
        const char* number = getenv("VANTRELLE_STOP_AT_PICTURE");
        stop_at = number ? atol(number) : 0;
    }
    if (stop_at > 0 && counts()->pictures == (uint64_t)stop_at)
        raise(SIGSTOP);
}

/* A picture is shown by SDL_Flip, or by SDL_UpdateRect of its part of a
 * bigger window; SDL's own flip may update through SDL_UpdateRect, which
 * then is not counted again. */
static int flipping;

int SDL_Flip(SDL_Surface* screen)
{
    static int (*sdl_flip)(SDL_Surface*);
    if (!sdl_flip)
        sdl_flip = (int (*)(SDL_Surface*))dlsym(RTLD_NEXT, "SDL_Flip");
    counts()->pictures += 1;
    flipping = 1;
    int status = sdl_flip(screen);
    flipping = 0;
    picture_shown();
    return status;
}

void SDL_UpdateRect(SDL_Surface* screen, Sint32 x, Sint32 y, Uint32 w, Uint32 h)
{
    static void (*sdl_update_rect)(SDL_Surface*, Sint32, Sint32, Uint32, Uint32);
    if (!sdl_update_rect)
        sdl_update_rect = (void (*)(SDL_Surface*, Sint32, Sint32, Uint32, Uint32))dlsym(RTLD_NEXT, "SDL_UpdateRect");
    if (flipping) {
        sdl_update_rect(screen, x, y, w, h);
        return;
    }
    counts()->pictures += 1;
    sdl_update_rect(screen, x, y, w, h);
    picture_shown();
}

int SDL_PollEvent(SDL_Event* event)
{
    static int (*sdl_poll_event)(SDL_Event*);
    if (!sdl_poll_event)
        sdl_poll_event = (int (*)(SDL_Event*))dlsym(RTLD_NEXT, "SDL_PollEvent");
    counts()->passes += 1;
    return sdl_poll_event(event);
}

void SDL_Quit(void)
{
    static void (*sdl_quit)(void);
    if (!sdl_quit)
        sdl_quit = (void (*)(void))dlsym(RTLD_NEXT, "SDL_Quit");
    if (getenv("VANTRELLE_STOP_AT_QUIT"))
        raise(SIGSTOP);
    sdl_quit();
}
