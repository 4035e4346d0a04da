// The input table: what each key, joystick button and quit request does to
// the game state. Exactly one event is applied per pass.
#ifndef INPUT_H
#define INPUT_H

#include <SDL.h>

#include "GameState.h"

// What a key or a button stands for.
enum class Control { none, left, right, throw_bulb, quit };

Control key_control(SDLKey key);
Control button_control(Uint8 button);

// Applies one event (or, with null, the absence of one) to the state.
void apply_event(const SDL_Event* event, GameState& state);

// Keeps the kinds of event that the table never acts on and that come in
// floods (a mouse moving, a stick held) out of SDL's queue, where they
// would stand between the player's presses and the passes that take them.
// After the joystick's events are enabled, which enables these too.
void ignore_unused_events();

#endif
