// Presenting in the big window allocates nothing: a picture scaled into
// the window, and into fullscreen, takes no operator new and no malloc on
// the game's thread (SDL's dummy display). The SDL 1.2 built on SDL2
// allocates inside SDL2 as it updates its window, below our code, so there
// only our own operator new is counted.
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "ScalingPresenter.h"
#include "WindowScaling.h"

namespace {

struct DesktopOfSize : VideoModes {
    int desktop_width() const override { return 1920; }
    int desktop_height() const override { return 1080; }
};

TEST(PresentAllocationTest, PresentingAPictureAllocatesNothing)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_ShowCursor(SDL_DISABLE);
    {
        DesktopOfSize desktop;
        ScalingPresenter presenter(desktop);
        ASSERT_NE(presenter.open(320, 240, 32), nullptr);
        for (bool fullscreen : {false, true}) {
            if (fullscreen) {
                presenter.request_switch();
                presenter.present();
            }
            ASSERT_EQ(presenter.is_fullscreen(), fullscreen);
            AllocationCounter::start();
            for (int picture = 0; picture < 200; ++picture)
                presenter.present();
            AllocationCounter::Counts counts = AllocationCounter::stop();
            EXPECT_EQ(counts.news, 0) << (fullscreen ? "fullscreen" : "window");
            if (AllocationCounter::counts_malloc && !WindowScaling::sdl_built_on_sdl2()) {
                EXPECT_EQ(counts.mallocs, 0) << (fullscreen ? "fullscreen" : "window");
            }
        }
    }
    SDL_Quit();
}

} // namespace
