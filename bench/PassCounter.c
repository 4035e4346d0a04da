/* Preloaded into the game (LD_PRELOAD) by the pace measurement: counts the
 * pictures it presents (SDL_Flip) and its passes (one SDL_PollEvent each)
 * in a file that the measurement reads while the game runs, named by
 * VANTRELLE_PASS_COUNTS. Counting costs a memory increment, no I/O. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <SDL.h>

struct PassCounts {
    uint64_t pictures;
    uint64_t passes;
};

static struct PassCounts ignored;

static struct PassCounts* counts(void)
{
    static struct PassCounts* shared;
    if (shared)
        return shared;
    shared = &ignored;
    const char* path = getenv("VANTRELLE_PASS_COUNTS");
    int file = path ? open(path, O_RDWR | O_CREAT, 0644) : -1;
    if (file >= 0 && ftruncate(file, sizeof *shared) == 0) {
        void* mapped = mmap(NULL, sizeof *shared, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        if (mapped != MAP_FAILED)
            shared = mapped;
    }
    if (file >= 0)
        close(file);
    return shared;
}

int SDL_Flip(SDL_Surface* screen)
{
    static int (*sdl_flip)(SDL_Surface*);
    if (!sdl_flip)
        sdl_flip = (int (*)(SDL_Surface*))dlsym(RTLD_NEXT, "SDL_Flip");
    counts()->pictures += 1;
    return sdl_flip(screen);
}

int SDL_PollEvent(SDL_Event* event)
{
    static int (*sdl_poll_event)(SDL_Event*);
    if (!sdl_poll_event)
        sdl_poll_event = (int (*)(SDL_Event*))dlsym(RTLD_NEXT, "SDL_PollEvent");
    counts()->passes += 1;
    return sdl_poll_event(event);
}
