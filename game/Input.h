// The input table: what each key, joystick button and quit request does to
// the game state. Exactly one event is applied per pass.
#ifndef INPUT_H
#define INPUT_H

#include <SDL.h>

#include "GameState.h"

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

// The table itself: every key and button that stands for a control. Where
// several stand for one, the first is the one a stand-in player presses.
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

Control key_control(SDLKey key);
Control button_control(Uint8 button);
// The first key and button of the table for a control (SDLK_UNKNOWN and 0
// for none).
SDLKey key_for(Control control);
Uint8 button_for(Control control);

// Applies one event (or, with null, the absence of one) to the state.
void apply_event(const SDL_Event* event, GameState& state);

// Keeps the kinds of event that the table never acts on and that come in
// floods (a mouse moving, a stick held) out of SDL's queue, where they
// would stand between the player's presses and the passes that take them.
// After the joystick's events are enabled, which enables these too.
void ignore_unused_events();

#endif
