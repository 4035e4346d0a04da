// The input table: what each key, joystick button and quit request stands
// for. Every layer that reads a device turns what it reads into the game's
// inputs by this table; the game applies at most one input per pass (what
// pressing or letting go of each control does is the game's input step).
#ifndef INPUT_H
#define INPUT_H

#include <SDL.h>

// What a key or a button stands for.
enum class Control { none, left, right, throw_bulb, quit };

struct KeyBinding {
    SDLKey key;
    Control control;
};

struct ButtonBinding {
    Uint8 button;     // of joystick 0, the handheld's buttons
    Control control;
};

// The table itself: every key and button that stands for a control.
inline constexpr KeyBinding key_table[] = {
    {SDLK_LEFT, Control::left}, {SDLK_RIGHT, Control::right}, {SDLK_SPACE, Control::throw_bulb},
    {SDLK_ESCAPE, Control::quit}, {SDLK_q, Control::quit},
};
inline constexpr ButtonBinding button_table[] = {
    {1, Control::left},        {2, Control::left},        {3, Control::left},        {10, Control::left},
    {5, Control::right},       {6, Control::right},       {7, Control::right},       {11, Control::right},
    {12, Control::throw_bulb}, {13, Control::throw_bulb}, {14, Control::throw_bulb}, {15, Control::throw_bulb},
    {9, Control::quit},
};

// One pass's input: a control pressed or let go of (none: no input).
struct PlayerInput {
    Control control;
    bool pressed;
};
inline constexpr PlayerInput no_input{Control::none, false};

Control key_control(SDLKey key);
Control button_control(Uint8 button);

// What an event of SDL's stands for by the table: a key or a button of
// joystick 0 pressed or let go of (a key or button the table does not
// list stands for none), a quit request (the window's close or a signal)
// as quit pressed. False for events of any other kind, which the game
// never reads.
bool event_input(const SDL_Event& event, PlayerInput& input);

// Keeps the kinds of event that the table never acts on and that come in
// floods (a mouse moving, a stick held) out of SDL's queue, where they
// would stand between the player's presses and the passes that take them.
// After the joystick's events are enabled, which enables these too.
void ignore_unused_events();

#endif
