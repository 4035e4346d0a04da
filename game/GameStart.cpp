#include "GameStart.h"

#include <cstdio>

#include "PictureFault.h"
#include "SceneLayout.h"

namespace {

// Sound output: CD-quality's half, in small blocks so that a throw is heard at once.
const int audio_frequency = 22050;
const int audio_channels = 2;
const int audio_chunk_size = 128;

// Ends start-up after its one line on standard output, which goes out at
// once: it may be all a player sees.
SDL_Surface* failed()
{
    std::fflush(stdout);
    return nullptr;
}

} // namespace

SDL_Surface* start_game(SdlSystem& sdl, Presenter& presenter, Game& game, const Clock& clock, int video_depth)
{
    if (!sdl.start()) {
        std::printf("Unable to initialise SDL: %s\n", SDL_GetError());
        return failed();
    }
    if (!sdl.open_audio(audio_frequency, AUDIO_S16LSB, audio_channels, audio_chunk_size)) {
        std::printf("Unable to open audio!\n");
        return failed();
    }
    if (!game.load_sounds()) {
        std::printf("Error loading jingle bells: %s\n", SDL_GetError());
        return failed();
    }
    SDL_WM_SetCaption("Vantrelle", "Vant");
    SDL_Surface* screen = presenter.open(layout::screen_width, layout::screen_height, video_depth);
    if (!screen) {
        std::printf("Unable to set the %dx%d video mode: %s\n", layout::screen_width, layout::screen_height,
                    SDL_GetError());
        return failed();
    }
    sdl.open_joystick();
    ignore_unused_events();
    SDL_ShowCursor(SDL_DISABLE);
    if (const char* picture = game.build_scene(clock)) {
        std::printf("Unable to load %s: %s\n", picture, picture_fault(picture));
        return failed();
    }
    return screen;
}
