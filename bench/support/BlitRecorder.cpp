#include "BlitRecorder.h"

#include <dlfcn.h>

namespace {

using Blitter = int (*)(SDL_Surface*, SDL_Rect*, SDL_Surface*, SDL_Rect*);

// SDL's own SDL_UpperBlit, behind the stand-in below.
const Blitter sdl_upper_blit = reinterpret_cast<Blitter>(dlsym(RTLD_NEXT, "SDL_UpperBlit"));

// Where blits are recorded while a recording runs.
std::vector<BlitRecorder::Blit>* recording = nullptr;

SDL_Rect or_empty(const SDL_Rect* rect)
{
    return rect ? *rect : SDL_Rect{0, 0, 0, 0};
}

} // namespace

extern "C" int SDL_UpperBlit(SDL_Surface* source, SDL_Rect* source_rect, SDL_Surface* target,
                             SDL_Rect* target_rect)
{
    if (recording)
        recording->push_back({source, or_empty(source_rect), source_rect == nullptr, target,
                              or_empty(target_rect), target_rect == nullptr});
    return sdl_upper_blit(source, source_rect, target, target_rect);
}

void BlitRecorder::record(const std::function<void()>& pass)
{
    blits.clear();
    recording = &blits;
    pass();
    recording = nullptr;
}

void BlitRecorder::run_floor(SDL_Surface* screen) const
{
    for (const Blit& blit : blits) {
        // SDL clips the target rectangle in place: each blit gets a fresh copy.
        SDL_Rect source_rect = blit.source_rect;
        SDL_Rect target_rect = blit.target_rect;
        SDL_UpperBlit(blit.source, blit.whole_source ? nullptr : &source_rect, blit.target,
                      blit.whole_target ? nullptr : &target_rect);
    }
    SDL_Flip(screen);
}
