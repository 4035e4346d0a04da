// The big window: its scale, the nearest-neighbour scaling at every pixel
// size, and the presenter on displays of several sizes, some of which
// refuse modes, switching to fullscreen and back (SDL's dummy display),
// with the window scaled by the game or by SDL2.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include "Clock.h"
#include "GameDriver.h"
#include "InputEdge.h"
#include "InputQueue.h"
#include "ScaleNearest.h"
#include "ScalingPresenter.h"

namespace {

TEST(ScalingPresenterTest, TheWindowStaysWithinThreeQuartersOfTheDesktopsHeight)
{
    struct Case {
        int desktop_height, scale;
    };
    const Case cases[] = {{1080, 3}, {1024, 3}, {2160, 6}, {240, 1}, {480, 1}, {768, 2}, {1440, 4}, {1200, 3}, {0, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ScalingPresenter::window_scale(c.desktop_height, 240), c.scale) << c.desktop_height;
}

// A picture of made-up pixels in the given format.
SDL_Surface* noise(int width, int height, const SDL_PixelFormat& format)
{
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, format.BitsPerPixel, format.Rmask,
                                                format.Gmask, format.Bmask, format.Amask);
    Uint8* pixels = static_cast<Uint8*>(surface->pixels);
    for (int i = 0; i < surface->pitch * height; ++i)
        pixels[i] = Uint8(std::rand());
    return surface;
}

Uint32 raw_pixel(const SDL_Surface* surface, int x, int y)
{
    const Uint8* at = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel;
    Uint32 value = 0;
    for (int i = 0; i < surface->format->BytesPerPixel; ++i)
        value = value << 8 | at[i];
    return value;
}

// Every pixel of the target is the picture's pixel it covers, or the
// target's own outside the scaled picture.
void expect_scaled(const SDL_Surface* picture, const SDL_Surface* target, const SDL_Surface* before, int scale,
                   int left, int top)
{
    int wrong = 0;
    std::string first;
    for (int y = 0; y < target->h; ++y) {
        for (int x = 0; x < target->w; ++x) {
            bool inside = x >= left && y >= top && x < left + picture->w * scale && y < top + picture->h * scale;
            Uint32 expected = inside ? raw_pixel(picture, (x - left) / scale, (y - top) / scale) : raw_pixel(before, x, y);
            if (raw_pixel(target, x, y) != expected && wrong++ == 0)
                first = std::to_string(x) + ", " + std::to_string(y);
        }
    }
    EXPECT_EQ(wrong, 0) << "the first at " << first;
}

TEST(ScaleNearestTest, EveryPixelBecomesASquareAtEveryPixelSize)
{
    struct Format {
        int bits;
        Uint32 r, g, b;
    };
    const Format formats[] = {{8, 0, 0, 0}, {16, 0xF800, 0x07E0, 0x001F}, {24, 0xFF0000, 0xFF00, 0xFF},
                              {32, 0xFF0000, 0xFF00, 0xFF}};
    // An odd left edge: 16-bit pixels at 2x no longer start on a 4-byte word.
    for (const Format& f : formats) {
        for (int scale : {1, 2, 3}) {
            for (int left : {4, 5}) {
                SCOPED_TRACE(std::to_string(f.bits) + " bits, " + std::to_string(scale) + "x from " +
                             std::to_string(left));
                SDL_Surface* target =
                    SDL_CreateRGBSurface(SDL_SWSURFACE, 37 * scale + 9, 23 * scale + 5, f.bits, f.r, f.g, f.b, 0);
                SDL_Surface* picture = noise(37, 23, *target->format);
                SDL_Surface* before = noise(target->w, target->h, *target->format);
                std::memcpy(target->pixels, before->pixels, size_t(before->pitch * before->h));
                scale_nearest(*picture, *target, scale, left, 3);
                expect_scaled(picture, target, before, scale, left, 3);
                SDL_FreeSurface(picture);
                SDL_FreeSurface(before);
                SDL_FreeSurface(target);
            }
        }
    }
}

// A display of a given desktop size on SDL's dummy driver that refuses
// windows taller than a limit, and fullscreen if told to; it counts the
// modes asked for, and the scale SDL2 is told for a window.
struct StandInDisplay : VideoModes {
    StandInDisplay(int width, int height) : width(width), height(height) {}
    int desktop_width() const override { return width; }
    int desktop_height() const override { return height; }
    bool framebuffer_console() const override { return console; }
    SDL_Surface* set(int w, int h, int depth, Uint32 flags) override
    {
        const char* sdl2_scale = std::getenv(WindowScaling::window_scale_variable);
        asked.push_back(std::to_string(w) + "x" + std::to_string(h) + (flags & SDL_FULLSCREEN ? " full" : "") +
                        (sdl2_scale && !(flags & SDL_FULLSCREEN) ? std::string(", SDL2 at ") + sdl2_scale : ""));
        bool refused = (flags & SDL_FULLSCREEN) ? refuse_fullscreen : h > tallest_window;
        return refused ? nullptr : SDL_SetVideoMode(w, h, depth, flags);
    }
    int width, height;
    int tallest_window = 100000;
    bool refuse_fullscreen = false;
    bool console = false;
    std::vector<std::string> asked;
};

class ScalingPresenterOnADisplay : public ::testing::Test {
protected:
    // As the game does: else SDL draws its own pointer on the display. No
    // window scale is left for SDL2 from an earlier test.
    void SetUp() override
    {
        unsetenv(WindowScaling::window_scale_variable);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
        SDL_ShowCursor(SDL_DISABLE);
    }
    void TearDown() override { SDL_Quit(); }

    // Opens the presenter and draws noise on its canvas; answers the canvas.
    SDL_Surface* open(ScalingPresenter& presenter, int depth = 32)
    {
        SDL_Surface* canvas = presenter.open(320, 240, depth);
        if (canvas) {
            SDL_Surface* picture = noise(320, 240, *canvas->format);
            SDL_BlitSurface(picture, nullptr, canvas, nullptr);
            SDL_FreeSurface(picture);
        }
        return canvas;
    }

    // The presenter's picture at `scale`, drawn on the display's surface
    // at `drawn` (1 where SDL2 scales the window) from (left, top) on black.
    void expect_presented(ScalingPresenter& presenter, SDL_Surface* canvas, int scale, int drawn, int left, int top)
    {
        presenter.present();
        SDL_Surface* display = presenter.display();
        SDL_Surface* black = SDL_CreateRGBSurface(SDL_SWSURFACE, display->w, display->h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        SDL_Surface* black_like_display = SDL_ConvertSurface(black, display->format, SDL_SWSURFACE);
        EXPECT_EQ(presenter.scale(), scale);
        expect_scaled(canvas, display, black_like_display, drawn, left, top);
        SDL_FreeSurface(black_like_display);
        SDL_FreeSurface(black);
    }
};

// Who scales the window: what the display is asked for, and what the game
// draws on the window's surface.
struct WindowScaler {
    const char* name;
    WindowScaling::Scaler scaler;
    int drawn;  // the window's picture as the game scales it
    const char* window;  // the 3x window on a 1920x1080 desktop, as asked
};
const WindowScaler window_scalers[] = {{"the game", WindowScaling::Scaler::game, 3, "960x720"},
                                       {"SDL2", WindowScaling::Scaler::sdl2, 1, "320x240, SDL2 at 3"}};

TEST_F(ScalingPresenterOnADisplay, ADesktopGetsTheBigWindowAndTheGameItsCanvas)
{
    for (const WindowScaler& by : window_scalers) {
        for (int depth : {32, 16}) {
            SCOPED_TRACE(std::string("scaled by ") + by.name + ", " + std::to_string(depth) + " bits");
            StandInDisplay display(1920, 1080);
            ScalingPresenter presenter(display, WindowScaling(by.scaler));
            testing::internal::CaptureStderr();
            SDL_Surface* canvas = open(presenter, depth);
            ASSERT_NE(canvas, nullptr);
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
            EXPECT_EQ(canvas->w, 320);
            EXPECT_EQ(canvas->h, 240);
            EXPECT_EQ(canvas->format->BitsPerPixel, depth);
            EXPECT_EQ(display.asked, std::vector<std::string>{by.window});
            // SDL's video surface stays SDL's own: the window.
            EXPECT_EQ(SDL_GetVideoSurface(), presenter.display());
            expect_presented(presenter, canvas, 3, by.drawn, 0, 0);
        }
    }
}

TEST(WindowScalingTest, Sdl2IsToldToScaleNearestNeighbour)
{
    unsetenv(WindowScaling::scale_method_variable);
    WindowScaling by_sdl2(WindowScaling::Scaler::sdl2);
    EXPECT_STREQ(std::getenv(WindowScaling::scale_method_variable), "nearest");
}

// Only sdl12-compat has its own functions beside SDL 1.2's.
TEST(WindowScalingTest, SdlBuiltOnSdl2IsToldByItsVersion)
{
    bool compat_functions = dlsym(RTLD_DEFAULT, "SDL12COMPAT_GetWindow") != nullptr;
    EXPECT_EQ(WindowScaling::sdl_built_on_sdl2(), compat_functions);
    EXPECT_EQ(WindowScaling::of_linked_sdl().by_sdl2(), compat_functions);
}

// The handheld's screen: the game draws on a picture of its own, and the
// screen changes only when a picture is presented, to the whole picture.
TEST_F(ScalingPresenterOnADisplay, AScreenOfThePicturesSizeShowsOnlyWholePictures)
{
    for (int depth : {16, 32}) {
        StandInDisplay display(320, 240);
        ScalingPresenter presenter(display);
        testing::internal::CaptureStderr();
        SDL_Surface* picture = presenter.open(320, 240, depth);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_NE(picture, nullptr);
        SDL_Surface* screen = presenter.display();
        EXPECT_NE(picture, screen);
        EXPECT_EQ(picture->format->BitsPerPixel, screen->format->BitsPerPixel);
        EXPECT_EQ(SDL_GetVideoSurface(), screen);
        EXPECT_EQ(display.asked, std::vector<std::string>{"320x240"});

        SDL_Surface* before = noise(320, 240, *screen->format);
        SDL_BlitSurface(before, nullptr, screen, nullptr);
        SDL_Surface* drawn = noise(320, 240, *picture->format);
        SDL_BlitSurface(drawn, nullptr, picture, nullptr);
        expect_scaled(before, screen, before, 1, 0, 0);
        presenter.request_switch();
        presenter.present();
        expect_scaled(drawn, screen, before, 1, 0, 0);
        EXPECT_FALSE(presenter.is_fullscreen());
        SDL_FreeSurface(drawn);
        SDL_FreeSurface(before);
    }
}

// A handheld's framebuffer bigger than the picture is shown in its own
// mode, the picture scaled by the whole-picture screen; where it refuses
// its own mode, at the picture's size. It never switches.
TEST_F(ScalingPresenterOnADisplay, ABiggerFramebufferIsFilledInItsOwnMode)
{
    struct Case {
        int width, height, tallest, scale;
        std::vector<std::string> asked;
    };
    const Case cases[] = {{640, 480, 100000, 2, {"640x480"}},
                          {1280, 720, 100000, 3, {"1280x720"}},
                          {640, 480, 479, 1, {"640x480", "320x240"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        StandInDisplay display(c.width, c.height);
        display.console = true;
        display.tallest_window = c.tallest;
        ScalingPresenter presenter(display);
        testing::internal::CaptureStderr();
        SDL_Surface* picture = presenter.open(320, 240, 16);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(display.asked, c.asked);
        EXPECT_EQ(picture->w, 320);
        EXPECT_EQ(picture->h, 240);
        EXPECT_EQ(presenter.scale(), c.scale);
        EXPECT_EQ(SDL_GetVideoSurface(), presenter.display());
        presenter.request_switch();
        presenter.present();
        EXPECT_FALSE(presenter.is_fullscreen());
        EXPECT_EQ(display.asked.size(), c.asked.size());
    }
}

// The real game on the handheld's screen: from its first pass on nothing
// but presenting writes the screen, and what it writes is the whole
// picture of the pass.
class ScreenWatch : public Presenter {
public:
    explicit ScreenWatch(ScalingPresenter& presenter) : presenter(presenter) {}
    SDL_Surface* open(int width, int height, int depth) override
    {
        picture = presenter.open(width, height, depth);
        return picture;
    }
    // Fills the screen with made-up pixels that no picture of the game shows.
    void mark_screen()
    {
        SDL_Surface* screen = presenter.display();
        if (!mark)
            mark = noise(screen->w, screen->h, *screen->format);
        SDL_BlitSurface(mark, nullptr, screen, nullptr);
    }
    void present() override
    {
        written_between += screen_differs_from(*mark) ? 1 : 0;
        presenter.present();
        not_whole += screen_differs_from(*picture) ? 1 : 0;
        mark_screen();
        ++presented;
    }
    ~ScreenWatch() override { SDL_FreeSurface(mark); }

    int presented = 0, written_between = 0, not_whole = 0;

private:
    bool screen_differs_from(const SDL_Surface& expected) const
    {
        const SDL_Surface* screen = presenter.display();
        for (int y = 0; y < screen->h; ++y)
            if (std::memcmp(static_cast<const Uint8*>(screen->pixels) + y * screen->pitch,
                            static_cast<const Uint8*>(expected.pixels) + y * expected.pitch,
                            size_t(screen->w * screen->format->BytesPerPixel)) != 0)
                return true;
        return false;
    }

    ScalingPresenter& presenter;
    SDL_Surface* picture = nullptr;
    SDL_Surface* mark = nullptr;
};

TEST_F(ScalingPresenterOnADisplay, TheGameWritesTheHandheldsScreenOnlyWithWholePictures)
{
    for (int depth : {16, 32}) {
        StandInDisplay display(320, 240);
        ScalingPresenter presenter(display);
        ScreenWatch watch(presenter);
        Clock clock = Clock::stepped(1000);
        {
            GameDriver driver(depth, clock, watch);
            watch.mark_screen();
            for (int pass = 0; pass < 50; ++pass) {
                driver.push(key_event(pass % 2 ? SDL_KEYUP : SDL_KEYDOWN, SDLK_SPACE));
                driver.run_pass_now(pass % 3 == 0);
                clock.advance(GameDriver::pass_ms);
            }
        }
        EXPECT_EQ(watch.presented, 17) << depth;
        EXPECT_EQ(watch.written_between, 0) << depth;
        EXPECT_EQ(watch.not_whole, 0) << depth;
    }
}

TEST_F(ScalingPresenterOnADisplay, ARefusedWindowFallsBackToSmallerScalesWithOneLine)
{
    struct Case {
        int tallest, scale;
        std::vector<std::string> asked;
    };
    const Case cases[] = {{719, 2, {"960x720", "640x480"}}, {479, 1, {"960x720", "640x480", "320x240"}}};
    for (const Case& c : cases) {
        StandInDisplay display(1920, 1080);
        display.tallest_window = c.tallest;
        ScalingPresenter presenter(display, WindowScaling(WindowScaling::Scaler::game));
        testing::internal::CaptureStderr();
        SDL_Surface* canvas = open(presenter);
        std::string said = testing::internal::GetCapturedStderr();
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(display.asked, c.asked);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(std::to_string(c.scale) + "x"), std::string::npos) << said;
        expect_presented(presenter, canvas, c.scale, c.scale, 0, 0);
    }
}

// Fullscreen is the game's own scaling, whoever scales the window.
TEST_F(ScalingPresenterOnADisplay, FullscreenCentresThePictureOnBlackAndSwitchesBack)
{
    for (const WindowScaler& by : window_scalers) {
        SCOPED_TRACE(std::string("window scaled by ") + by.name);
        StandInDisplay display(1920, 1080);
        ScalingPresenter presenter(display, WindowScaling(by.scaler));
        SDL_Surface* canvas = open(presenter);
        ASSERT_NE(canvas, nullptr);
        presenter.request_switch();
        expect_presented(presenter, canvas, 4, 4, 320, 60);
        EXPECT_TRUE(presenter.is_fullscreen());
        EXPECT_EQ(presenter.display()->w, 1920);
        EXPECT_EQ(presenter.display()->h, 1080);
        EXPECT_EQ(SDL_GetVideoSurface(), presenter.display());

        presenter.request_switch();
        expect_presented(presenter, canvas, 3, by.drawn, 0, 0);
        EXPECT_FALSE(presenter.is_fullscreen());
        EXPECT_EQ(display.asked, (std::vector<std::string>{by.window, "1920x1080 full", by.window}));
    }
}

TEST_F(ScalingPresenterOnADisplay, RefusedFullscreenKeepsTheWindowWithOneLine)
{
    for (const WindowScaler& by : window_scalers) {
        SCOPED_TRACE(std::string("window scaled by ") + by.name);
        StandInDisplay display(1920, 1080);
        display.refuse_fullscreen = true;
        ScalingPresenter presenter(display, WindowScaling(by.scaler));
        SDL_Surface* canvas = open(presenter);
        ASSERT_NE(canvas, nullptr);
        presenter.request_switch();
        testing::internal::CaptureStderr();
        expect_presented(presenter, canvas, 3, by.drawn, 0, 0);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_FALSE(presenter.is_fullscreen());
    }
}

} // namespace

namespace {

SDL_Event key(Uint8 type, SDLKey sym, SDLMod mod)
{
    SDL_Event event;
    SDL_memset(&event, 0, sizeof event);
    event.type = type;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    return event;
}

// F11 and Alt+Enter switch, and never reach the game; other keys do.
TEST_F(ScalingPresenterOnADisplay, F11AndAltEnterSwitchAndStayOutOfTheGame)
{
    struct Row {
        const char* name;
        SDL_Event event;
        bool switches, reaches_game;
    };
    const Row rows[] = {
        {"F11 pressed", key(SDL_KEYDOWN, SDLK_F11, KMOD_NONE), true, false},
        {"F11 let go", key(SDL_KEYUP, SDLK_F11, KMOD_NONE), false, false},
        {"Alt+Enter pressed", key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), true, false},
        {"right Alt+Enter pressed", key(SDL_KEYDOWN, SDLK_RETURN, KMOD_RALT), true, false},
        {"Alt+Enter let go", key(SDL_KEYUP, SDLK_RETURN, KMOD_LALT), false, false},
        {"Enter pressed", key(SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE), false, true},
        {"Ctrl+Enter pressed", key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LCTRL), false, true},
        {"Alt+Left pressed", key(SDL_KEYDOWN, SDLK_LEFT, KMOD_LALT), false, true},
        {"Escape pressed", key(SDL_KEYDOWN, SDLK_ESCAPE, KMOD_NONE), false, true},
    };
    StandInDisplay display(1920, 1080);
    ScalingPresenter presenter(display);
    ASSERT_NE(open(presenter), nullptr);
    InputQueue inputs;
    InputEdge edge(inputs, linux_pads);
    edge.take_window_keys(presenter);
    for (const Row& row : rows) {
        bool was_fullscreen = presenter.is_fullscreen();
        ASSERT_TRUE(push_event(row.event));
        edge.read(0);
        EXPECT_EQ(!inputs.empty(), row.reaches_game) << row.name;
        inputs.take();
        presenter.present();
        EXPECT_EQ(presenter.is_fullscreen() != was_fullscreen, row.switches) << row.name;
    }
}

} // namespace
