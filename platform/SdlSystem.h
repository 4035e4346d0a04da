// SDL and its mixer for the length of a game: started with every quit
// request kept (QuitWatch), sound output opened, joystick 0 (the handheld's
// buttons, where SDL has a driver for them) opened, and all of it closed
// again, the mixer before SDL, exactly once.
#ifndef SDL_SYSTEM_H
#define SDL_SYSTEM_H

#include <SDL.h>

class SdlSystem {
public:
    SdlSystem() = default;
    ~SdlSystem() { stop(); }
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    // SDL's video and joystick, the tick count with them; false with SDL's
    // error set. Not SDL's timers: the game sets none, and classic SDL
    // runs a thread for them that wakes every millisecond.
    bool start();
    // The mixer on the sound device; false when there is no sound output.
    bool open_audio(int frequency, Uint16 format, int channels, int chunk_size);
    // Joystick 0, with the joystick's events switched on.
    void open_joystick();
    // Closes what is open; nothing when nothing is.
    void stop();

private:
    bool started = false;
    bool mixer_open = false;
};

#endif
