/*
 * Keeps unfinished drawing off the screen and copies each finished picture over in show(). open()
 * must succeed first: it creates the surfaces, fixes the placement and tries out the vertical
 * blank wait that show() then uses. Above scale 1 a second surface remembers what is on the
 * screen, so that copy_scaled() can limit itself to the changes.
 */
#include "WholePictureScreen.h"

#include <cstring>

#if defined(__linux__)
#include <fcntl.h>
#include <linux/fb.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#include "DisplayRefresh.h"
#include "ScaleNearest.h"
#include "ScreenFormat.h"

WholePictureScreen::~WholePictureScreen()
{
    // SDL_FreeSurface ignores null, so this also fits a failed open(); `screen` is left to SDL,
    // which owns it.
    SDL_FreeSurface(drawn);
    SDL_FreeSurface(shown);
#if defined(__linux__)
    if (framebuffer >= 0)
        close(framebuffer);
#endif
}

SDL_Surface* WholePictureScreen::open(SDL_Surface* video, int width, int height)
{
    screen = video;
    drawn = ScreenFormat::new_surface(*screen, width, height);
    placement = PictureScale::centred(screen->w, screen->h, width, height);
    if (placement.scale > 1)
        shown = ScreenFormat::new_surface(*screen, width, height);
    if (!drawn || (placement.scale > 1 && !shown))
        return nullptr;
    // Painted once, as show() draws only inside the placement.
    if (screen->w != width || screen->h != height)
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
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
    // A trial wait: failure leaves -1, which makes show() skip waiting.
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
    if (placement.scale == 1) {
        SDL_Rect at = {Sint16(placement.left), Sint16(placement.top), 0, 0};
        SDL_BlitSurface(drawn, nullptr, screen, &at);
    } else {
        copy_scaled();
    }
    SDL_Flip(screen);
}

void WholePictureScreen::copy_scaled()
{
    // Returning before `shown` is touched keeps it equal to what was last scaled, so the next
    // picture still finds every difference.
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) < 0)
        return;
    if (shown_once) {
        scale_nearest_changes(*drawn, *shown, *screen, placement.scale, placement.left, placement.top);
    } else {
        scale_nearest(*drawn, *screen, placement.scale, placement.left, placement.top);
        // One copy takes all rows, padding included, because both surfaces were made with the same
        // size and format.
        std::memcpy(shown->pixels, drawn->pixels, size_t(drawn->pitch * drawn->h));
        shown_once = true;
    }
    if (SDL_MUSTLOCK(screen))
        SDL_UnlockSurface(screen);
}
