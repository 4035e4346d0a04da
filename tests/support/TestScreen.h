// A video mode for the length of a test: SDL's video set up at the given
// depth and 320 x 240 (or another size), shut down again at the end.
#ifndef TEST_SCREEN_H
#define TEST_SCREEN_H

#include <SDL.h>

class TestScreen {
public:
    explicit TestScreen(int bits_per_pixel = 32, int width = 320, int height = 240);
    ~TestScreen();
    TestScreen(const TestScreen&) = delete;
    TestScreen& operator=(const TestScreen&) = delete;

    SDL_Surface* surface() const { return screen; }

    // The pixel at (x, y) of a surface, as an RGB triple packed 0xRRGGBB.
    static Uint32 rgb_at(SDL_Surface* surface, int x, int y);
    // Fills a surface with one colour.
    static void fill(SDL_Surface* surface, Uint8 red, Uint8 green, Uint8 blue);

private:
    SDL_Surface* screen;
};

#endif
