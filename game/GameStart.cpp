#include "GameStart.h"

#include <cstdio>

#include "PictureFault.h"
#include "SceneLayout.h"

namespace {

// Sound output: CD-quality's half, in small blocks so that a throw is heard at once.
const int audio_frequency = 22050;
const int audio_channels = 2;
const int audio_chunk_size = 128;

// One line on standard output, at once: it may be all a player sees.
template <typename... Values>
SDL_Surface* failed(const char* format, Values... values)
{
    std::printf(format, values...);
    std::fflush(stdout);
    return nullptr;
}

} // namespace

SDL_Surface* start_game(SdlSystem& sdl, Presenter& presenter, Game& game, const Clock& clock, int video_depth)
{
    if (!sdl.start())
        return failed("Unable to initialise SDL: %s\n", SDL_GetError());
    if (!sdl.open_audio(audio_frequency, AUDIO_S16LSB, audio_channels, audio_chunk_size))
        return failed("Unable to open audio!\n");
    if (!game.load_sounds())
        return failed("Error loading jingle bells: %s\n", SDL_GetError());
    SDL_WM_SetCaption("Vantrelle", "Vant");
    SDL_Surface* screen = presenter.open(layout::screen_width, layout::screen_height, video_depth);
    if (!screen)
        return failed("Unable to set the %dx%d video mode: %s\n", layout::screen_width, layout::screen_height,
                      SDL_GetError());
    sdl.open_joystick();
    ignore_unused_events();
    SDL_ShowCursor(SDL_DISABLE);
    if (const char* picture = game.build_scene(clock))
        return failed("Unable to load %s: %s\n", picture, picture_fault(picture));
    return screen;
}
