// One of SDL's joysticks, opened by its index. SDL keeps its state up to
// date whenever it pumps events, even for the kinds of joystick event it
// leaves out of the queue. It is not closed here: SDL_Quit closes every
// joystick.
#ifndef VANTRELLE_SDL_JOYSTICK_H
#define VANTRELLE_SDL_JOYSTICK_H

#include "JoystickState.h"

class SdlJoystick : public JoystickState {
public:
    explicit SdlJoystick(int index) : joystick(SDL_JoystickOpen(index)) {}

    bool is_open() const { return joystick != nullptr; }
    int button_count() const override { return SDL_JoystickNumButtons(joystick); }
    int axis_count() const override { return SDL_JoystickNumAxes(joystick); }
    int hat_count() const override { return SDL_JoystickNumHats(joystick); }
    bool button(int index) const override { return SDL_JoystickGetButton(joystick, index) != 0; }
    Sint16 axis(int index) const override { return SDL_JoystickGetAxis(joystick, index); }
    Uint8 hat(int index) const override { return SDL_JoystickGetHat(joystick, index); }

private:
    SDL_Joystick* joystick;
};

#endif
