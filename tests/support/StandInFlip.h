// A presenter for tests: it flips like the game's own, then takes as long as
// a slow display would (moving the stepped clock on), and keeps a
// fingerprint of every picture it shows with the game time of its pass,
// which it learns by looking after every pass.
#ifndef STAND_IN_FLIP_H
#define STAND_IN_FLIP_H

#include <cstdint>
#include <map>

#include "Clock.h"
#include "PassWatcher.h"
#include "ScreenPresenter.h"

class StandInFlip : public ScreenPresenter, public PassWatcher {
public:
    StandInFlip(Clock& clock, Uint32 flip_ms) : clock(clock), flip_ms(flip_ms) {}

    SDL_Surface* open(int width, int height, int depth) override;
    void present() override;

    void after_pass(Uint32 now) override;

    // Every picture shown, by the game time of its pass.
    const std::map<Uint32, std::uint64_t>& pictures() const { return shown; }

    // A fingerprint of every pixel of a surface.
    static std::uint64_t fingerprint(SDL_Surface* surface);

private:
    Clock& clock;
    Uint32 flip_ms;
    SDL_Surface* screen = nullptr;
    bool presented = false;         // in the pass that is ending
    std::uint64_t last_picture = 0;
    std::map<Uint32, std::uint64_t> shown;
};

#endif
