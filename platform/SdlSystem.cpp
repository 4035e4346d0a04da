#include "SdlSystem.h"

#include <SDL_mixer.h>

#include "QuitWatch.h"

bool SdlSystem::start()
{
    QuitWatch quit_watch;
    if (SDL_Init(joystick_deferred ? SDL_INIT_VIDEO : SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0)
        return false;
    started = true;
    quit_watch.start();
    return true;
}

// Classic SDL 1.2 starts audio even with no device and leaves the failure
// to Mix_OpenAudio; the SDL 1.2 built on SDL2 fails at once. Starting it
// here fails the same way on both.
bool SdlSystem::open_audio(int frequency, Uint16 format, int channels, int chunk_size)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0 || Mix_OpenAudio(frequency, format, channels, chunk_size) < 0)
        return false;
    mixer_open = true;
    return true;
}

// Without SDL's joystick the game plays on: on the keyboard, or on the
// handheld's own button device.
void SdlSystem::open_joystick()
{
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0)
        SDL_JoystickOpen(0);
}

void SdlSystem::stop()
{
    if (mixer_open)
        Mix_CloseAudio();
    mixer_open = false;
    if (started)
        SDL_Quit();
    started = false;
}
