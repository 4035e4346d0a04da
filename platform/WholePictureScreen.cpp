#include "WholePictureScreen.h"

#if defined(__linux__)
#include <fcntl.h>
#include <linux/fb.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#include "DisplayRefresh.h"
#include "ScreenFormat.h"

WholePictureScreen::~WholePictureScreen()
{
    SDL_FreeSurface(drawn);
#if defined(__linux__)
    if (framebuffer >= 0)
        close(framebuffer);
#endif
}

SDL_Surface* WholePictureScreen::open(SDL_Surface* video)
{
    screen = video;
    drawn = ScreenFormat::new_surface(*screen, screen->w, screen->h);
    open_vertical_blank();
    return drawn;
}

// Only the framebuffer that SDL's fbcon driver shows on; one that does not
// offer the wait is never asked again.
void WholePictureScreen::open_vertical_blank()
{
#if defined(__linux__)
    if (!DisplayRefresh::on_framebuffer_console())
        return;
    framebuffer = ::open(DisplayRefresh::framebuffer_device(), O_RDWR | O_CLOEXEC);
    __u32 first_display = 0;
    if (framebuffer >= 0 && ioctl(framebuffer, FBIO_WAITFORVSYNC, &first_display) != 0) {
        close(framebuffer);
        framebuffer = -1;
    }
#endif
}

void WholePictureScreen::show()
{
#if defined(__linux__)
    __u32 first_display = 0;
    if (framebuffer >= 0)
        ioctl(framebuffer, FBIO_WAITFORVSYNC, &first_display);
#endif
    SDL_BlitSurface(drawn, nullptr, screen, nullptr);
    SDL_Flip(screen);
}
