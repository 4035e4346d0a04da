// Events as SDL's own devices queue them, built in one place for every
// test that stands in for a device: a key, a button of joystick 0, a quit
// request. An event type is 8 bits in SDL 1.2 and wider in the SDLs built
// on later ones, hence Uint32.
#ifndef SDL_EVENTS_H
#define SDL_EVENTS_H

#include <SDL.h>

// SDL_KEYDOWN or SDL_KEYUP of `key`.
SDL_Event key_event(Uint32 type, SDLKey key);
// SDL_JOYBUTTONDOWN or SDL_JOYBUTTONUP of `button` on joystick `which`.
SDL_Event joystick_button_event(Uint32 type, Uint8 button, Uint8 which = 0);
SDL_Event quit_event();

// Queues the event; false when the queue is full.
bool push_event(SDL_Event event);

#endif
