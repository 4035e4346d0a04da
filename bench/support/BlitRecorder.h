// The floor of a pass: the blits one pass of the game made, recorded as
// they were asked for (same surfaces, same rectangles, same order), then
// done again directly with SDL, followed by the same flip. What a pass
// costs beyond its floor is the game's and the toolkit's own work.
//
// Recording works by standing in for SDL_UpperBlit in the program that
// links this; every blit, recorded or not, goes through the stand-in, so
// a pass and its floor pay the same for it.
#ifndef BLIT_RECORDER_H
#define BLIT_RECORDER_H

#include <functional>
#include <vector>

#include <SDL.h>

class BlitRecorder {
public:
    // Records every blit that `pass` makes.
    void record(const std::function<void()>& pass);

    // Does the recorded blits again, then flips `screen`.
    void run_floor(SDL_Surface* screen) const;

    size_t blit_count() const { return blits.size(); }

    struct Blit {
        SDL_Surface* source;
        SDL_Rect source_rect;
        bool whole_source;
        SDL_Surface* target;
        SDL_Rect target_rect;
        bool whole_target;
    };

private:
    std::vector<Blit> blits;
};

#endif
