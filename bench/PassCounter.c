/* Preloaded into the game (LD_PRELOAD) by the pace measurement, or linked
 * into a static one (tests/support/SdlStandIn.h): counts the pictures it
 * presents and its passes (one SDL_PollEvent each)
 * in a file that the measurement reads while the game runs, named by
 * VANTRELLE_PASS_COUNTS. Counting costs a memory increment, no I/O.
 * With VANTRELLE_STOP_AT_PICTURE=N the game stops itself (SIGSTOP) right
 * after showing its Nth picture, after SIGURG right after showing its next
 * one, and with VANTRELLE_STOP_AT_QUIT=1 when it quits SDL, its last
 * picture still on the screen, so that exactly that picture can be looked
 * at from outside (a game stopped from outside may be halfway through
 * drawing on a screen that is the display's own memory); SIGCONT lets it
 * go on. */
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif
#include <signal.h>
#include <stdlib.h>

#include <SDL.h>

#include "PassCounts.h"
#include "SdlStandIn.h"

SDL_STAND_IN_FOR(SDL_Flip);
SDL_STAND_IN_FOR(SDL_UpdateRect);
SDL_STAND_IN_FOR(SDL_PollEvent);
SDL_STAND_IN_FOR(SDL_Quit);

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

static volatile sig_atomic_t stop_at_next_picture;

static void ask_to_stop_at_next_picture(int signal_number)
{
    (void)signal_number;
    stop_at_next_picture = 1;
}

/* Before the game's main, so that no SIGURG finds the game without it. */
__attribute__((constructor)) static void listen_for_stop_requests(void)
{
    struct sigaction action = {0};
    action.sa_handler = ask_to_stop_at_next_picture;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGURG, &action, NULL);
}

static void picture_shown(void)
{
    static long stop_at = -1;
    if (stop_at < 0) {
        const char* number = getenv("VANTRELLE_STOP_AT_PICTURE");
        stop_at = number ? atol(number) : 0;
    }
    if ((stop_at > 0 && counts()->pictures == (uint64_t)stop_at) || stop_at_next_picture) {
        stop_at_next_picture = 0;
        raise(SIGSTOP);
    }
}

/* A picture is shown by SDL_Flip, or by SDL_UpdateRect of its part of a
 * bigger window; SDL's own flip may update through SDL_UpdateRect, which
 * then is not counted again. */
static int flipping;

int SDL_STAND_IN(SDL_Flip)(SDL_Surface* screen)
{
    counts()->pictures += 1;
    flipping = 1;
    int status = SDL_BEHIND(SDL_Flip)(screen);
    flipping = 0;
    picture_shown();
    return status;
}

void SDL_STAND_IN(SDL_UpdateRect)(SDL_Surface* screen, Sint32 x, Sint32 y, Uint32 w, Uint32 h)
{
    if (flipping) {
        SDL_BEHIND(SDL_UpdateRect)(screen, x, y, w, h);
        return;
    }
    counts()->pictures += 1;
    SDL_BEHIND(SDL_UpdateRect)(screen, x, y, w, h);
    picture_shown();
}

int SDL_STAND_IN(SDL_PollEvent)(SDL_Event* event)
{
    counts()->passes += 1;
    return SDL_BEHIND(SDL_PollEvent)(event);
}

void SDL_STAND_IN(SDL_Quit)(void)
{
    if (getenv("VANTRELLE_STOP_AT_QUIT"))
        raise(SIGSTOP);
    SDL_BEHIND(SDL_Quit)();
}
