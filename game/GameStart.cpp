/*
 * Brings the game up through one counter, next, which runs over the OpenStep values and then over
 * the game's own build steps. Each call of step() does one piece of work and reports whether more
 * remains. A step that fails prints its line and returns false by way of failed(), which step()
 * turns into Progress::failed. The order matters: sounds load only after the audio step, and
 * pictures only once the screen is open.
 */
#include "GameStart.h"

#include <cstdio>

#include "PictureFault.h"
#include "SceneLayout.h"

namespace {

// Sound output: CD-quality's half, in small blocks so that a throw is heard at once.
const int audio_frequency = 22050;
const int audio_channels = 2;
// Counted in sample frames, 128 at 22050 Hz last about 5.8 ms.
const int audio_chunk_size = 128;

// The steps before the game builds its scene, in order.
enum OpenStep { open_sdl, open_audio, load_sounds, open_screen, open_devices, open_steps };

// Ends a step after its one line on standard output, which goes out at
// once: it may be all a player sees.
bool failed()
{
    std::fflush(stdout);
    return false;
}

} // namespace

GameStart::GameStart(SdlSystem& sdl, Presenter& presenter, Game& game, const Clock& clock, int video_depth)
    : sdl(sdl), presenter(presenter), game(game), clock(clock), video_depth(video_depth)
{
}

GameStart::Progress GameStart::step()
{
    // The counter moves on even when the step fails, so a caller must stop at failed: another call
    // would take the following step, not retry this one.
    int step = next++;
    // open_steps is 5, so steps 0 to 4 open things and step 5 becomes the game's build step 0.
    if (!(step < open_steps ? open_step(step) : build_step(step - open_steps)))
        return Progress::failed;
    return next == open_steps + Game::build_steps ? Progress::started : Progress::going;
}

bool GameStart::build_step(int step)
{
    const char* picture = game.build_step(step, clock);
    if (!picture)
        return true;
    std::printf("Unable to load %s: %s\n", picture, picture_fault(picture));
    return failed();
}

bool GameStart::open_step(int step)
{
    switch (step) {
    case open_sdl:
        if (sdl.start())
            return true;
        std::printf("Unable to initialise SDL: %s\n", SDL_GetError());
        return failed();
    case open_audio:
        if (sdl.open_audio(audio_frequency, AUDIO_S16LSB, audio_channels, audio_chunk_size))
            return true;
        std::printf("Unable to open audio!\n");
        return failed();
    case load_sounds:
        if (game.load_sounds())
            return true;
        std::printf("Error loading jingle bells: %s\n", SDL_GetError());
        return failed();
    case open_screen:
        SDL_WM_SetCaption("Vantrelle", "Vant");
        game_screen = presenter.open(layout::screen_width, layout::screen_height, video_depth);
        if (game_screen)
            return true;
        std::printf("Unable to set the %dx%d video mode: %s\n", layout::screen_width, layout::screen_height,
                    SDL_GetError());
        return failed();
    case open_devices:
        SDL_JoystickEventState(SDL_ENABLE);
        if (!sdl.joystick_is_deferred())
            sdl.open_joystick();
        ignore_unused_events();
        SDL_ShowCursor(SDL_DISABLE);
        return true;
    }
    // The values step() passes, 0 to 4, all return inside the switch; this gives a result for any
    // other.
    return true;
}

SDL_Surface* start_game(SdlSystem& sdl, Presenter& presenter, Game& game, const Clock& clock, int video_depth)
{
    // Holds only references and plain values, so its end closes nothing that the returned surface
    // depends on.
    GameStart start(sdl, presenter, game, clock, video_depth);
    GameStart::Progress progress;
    do {
        progress = start.step();
    } while (progress == GameStart::Progress::going);
    return progress == GameStart::Progress::started ? start.screen() : nullptr;
}
