/*
 * Lets the game draw straight on SDL's video surface, which SDL owns and frees.
 */
#include "ScreenPresenter.h"

SDL_Surface* ScreenPresenter::open(int width, int height, int depth)
{
    screen = SDL_SetVideoMode(width, height, depth, 0);
    return screen;
}

void ScreenPresenter::present()
{
    SDL_Flip(screen);
}
