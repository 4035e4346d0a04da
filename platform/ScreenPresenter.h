// The plain presenter: the video mode is the picture's own size, and
// presenting is SDL_Flip.
#ifndef SCREEN_PRESENTER_H
#define SCREEN_PRESENTER_H

#include "Presenter.h"

class ScreenPresenter : public Presenter {
public:
    SDL_Surface* open(int width, int height, int depth) override;
    void present() override;

private:
    SDL_Surface* screen = nullptr;
};

#endif
