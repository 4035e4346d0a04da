// Shared helpers of the toolkit tests: tiny BMP
// pictures drawn in the test itself, a video mode per test (at 32 or
// 16 bits per pixel), and colour comparisons that allow for the depth.
#ifndef TOOLKIT_FIXTURES_H
#define TOOLKIT_FIXTURES_H

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "BothDepths.h"
#include "KoSprite.h"
#include "TempFolder.h"
#include "TestClock.h"
#include "TestScreen.h"

struct Rgb {
    Uint8 r, g, b;
};

namespace colours {
const Rgb black{0, 0, 0};
const Rgb white{255, 255, 255};
const Rgb red{255, 0, 0};
const Rgb green{0, 255, 0};
const Rgb blue{0, 0, 255};
const Rgb yellow{255, 255, 0};
const Rgb magenta{255, 0, 255};
const Rgb cyan{0, 255, 255};
const Rgb background{64, 96, 128};
} // namespace colours

// A true-colour picture built pixel by pixel and saved as a BMP.
class Picture {
public:
    Picture(int width, int height, Rgb fill = colours::black)
        : surface(SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32,
                                       0x00FF0000, 0x0000FF00, 0x000000FF, 0))
    {
        if (!surface)
            throw std::runtime_error("SDL_CreateRGBSurface failed");
        rect(0, 0, width, height, fill);
    }
    ~Picture() { SDL_FreeSurface(surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    Picture& rect(int x, int y, int w, int h, Rgb colour)
    {
        SDL_Rect area = {Sint16(x), Sint16(y), Uint16(w), Uint16(h)};
        SDL_FillRect(surface, &area, SDL_MapRGB(surface->format, colour.r, colour.g, colour.b));
        return *this;
    }
    Picture& pixel(int x, int y, Rgb colour) { return rect(x, y, 1, 1, colour); }

    std::string save(const TempFolder& dir, const std::string& name) const
    {
        std::string file = dir.path(name);
        if (SDL_SaveBMP(surface, file.c_str()) != 0)
            throw std::runtime_error("SDL_SaveBMP failed");
        return file;
    }

private:
    SDL_Surface* surface;
};

// The colour a pixel of `colour` has once stored in `surface`'s format,
// packed 0xRRGGBB like TestScreen::rgb_at.
inline Uint32 stored(SDL_Surface* surface, Rgb colour)
{
    Uint32 pixel = SDL_MapRGB(surface->format, colour.r, colour.g, colour.b);
    Uint8 r, g, b;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return Uint32(r) << 16 | Uint32(g) << 8 | b;
}

// A copy of every byte of a surface's picture, to show that nothing changed.
inline std::vector<Uint8> snapshot(SDL_Surface* surface)
{
    SDL_LockSurface(surface);
    const Uint8* pixels = static_cast<const Uint8*>(surface->pixels);
    std::vector<Uint8> copy(pixels, pixels + size_t(surface->pitch) * size_t(surface->h));
    SDL_UnlockSurface(surface);
    return copy;
}

// A sprite's, a bullet's or a magazine's whole pass at the test clock's
// time, drawn on SDL's video surface.
template <typename Thing>
void update_everything(Thing& thing, Sint32 view_x = 0, Sint32 view_y = 0)
{
    thing.update_everything(test_clock.now(), ko_video_view(view_x, view_y), SDL_GetVideoSurface());
}

// A 320 x 240 video mode for each test, with the test clock at 1000 ms and
// the screen filled with the background colour.
class ScreenTest : public ::testing::Test {
protected:
    virtual int depth() const { return 32; }

    void SetUp() override
    {
        test_clock.move_to(1000);
        screen = std::make_unique<TestScreen>(depth());
        clear();
    }
    void TearDown() override { screen.reset(); }

    SDL_Surface* video() const { return screen->surface(); }
    void clear() const
    {
        TestScreen::fill(video(), colours::background.r, colours::background.g,
                         colours::background.b);
    }
    Uint32 at(int x, int y) const { return TestScreen::rgb_at(video(), x, y); }
    // Whether frames are 4 bytes a pixel, the only frames the pixel tests read.
    bool four_bytes() const { return video()->format->BytesPerPixel == 4; }
    Uint32 shown(Rgb colour) const { return stored(video(), colour); }

    TempFolder dir;
    std::unique_ptr<TestScreen> screen;
};

// The same at each of the two depths that matter: 32 (4 bytes per pixel,
// where the pixel tests read frames) and 16 bits per pixel.
class DepthTest : public ScreenTest, public ::testing::WithParamInterface<int> {
protected:
    int depth() const override { return GetParam(); }
};

#endif
