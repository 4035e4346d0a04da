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

    // Before start: SDL's joystick is left out of start and started by
    // open_joystick instead, which a program then calls once its first
    // picture is shown. Looking for joysticks opens every input device,
    // which on the handheld takes longer than anything else SDL starts.
    void defer_joystick() { joystick_deferred = true; }
    bool joystick_is_deferred() const { return joystick_deferred; }

    // SDL's video and, unless deferred, its joystick, the tick count with
    // them; false with SDL's error set. Not SDL's timers: the game sets
    // none, and classic SDL runs a thread for them that wakes every
    // millisecond.
    bool start();
    // The mixer on the sound device; false when there is no sound output.
    bool open_audio(int frequency, Uint16 format, int channels, int chunk_size);
    // SDL's joystick, started if it is not yet, and joystick 0 opened.
    void open_joystick();
    // Closes what is open; nothing when nothing is.
    void stop();

private:
    bool started = false;
    bool mixer_open = false;
    bool joystick_deferred = false;
};

#endif
