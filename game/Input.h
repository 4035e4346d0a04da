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

#endif
