/*
 * Translates SDL events into controls by searching the two binding tables from the front, so the
 * first matching entry decides. A key or button without an entry yields Control::none, which is an
 * ordinary result and not a failure.
 */
#include "Input.h"

Control key_control(SDLKey key)
{
    for (const KeyBinding& binding : key_table)
        if (binding.key == key)
            return binding.control;
    return Control::none;
}

Control button_control(Uint8 button)
{
    for (const ButtonBinding& binding : button_table)
        if (binding.button == button)
            return binding.control;
    return Control::none;
}

bool event_input(const SDL_Event& event, PlayerInput& input)
{
    switch (event.type) {
    case SDL_QUIT: input = PlayerInput{Control::quit, true}; return true;
    // An unlisted key still returns true, with Control::none, so the caller queues it like any
    // other input.
    case SDL_KEYDOWN: input = PlayerInput{key_control(event.key.keysym.sym), true}; return true;
    case SDL_KEYUP: input = PlayerInput{key_control(event.key.keysym.sym), false}; return true;
    case SDL_JOYBUTTONDOWN: input = PlayerInput{button_control(event.jbutton.button), true}; return true;
    case SDL_JOYBUTTONUP: input = PlayerInput{button_control(event.jbutton.button), false}; return true;
    // Here input is left as it was, so callers may use it only after true.
    default: return false;
    }
}

void ignore_unused_events()
{
    const Uint32 unused[] = {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP,
                             SDL_JOYAXISMOTION, SDL_JOYBALLMOTION, SDL_JOYHATMOTION};
    for (Uint32 type : unused)
        SDL_EventState(type, SDL_IGNORE);
}
