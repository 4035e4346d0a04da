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

SDLKey key_for(Control control)
{
    for (const KeyBinding& binding : key_table)
        if (binding.control == control)
            return binding.key;
    return SDLK_UNKNOWN;
}

Uint8 button_for(Control control)
{
    for (const ButtonBinding& binding : button_table)
        if (binding.control == control)
            return binding.button;
    return 0;
}

static void press(Control control, GameState& state)
{
    switch (control) {
    case Control::left: state.direction = -1; break;
    case Control::right: state.direction = +1; break;
    case Control::throw_bulb: state.fire = true; break;
    case Control::quit: state.done = true; break;
    case Control::none: break;
    }
}

// Letting go of a direction stops the hand only if it is moving that way,
// so the most recent press wins. Letting go of quit does nothing.
static void release(Control control, GameState& state)
{
    switch (control) {
    case Control::left: if (state.direction == -1) state.direction = 0; break;
    case Control::right: if (state.direction == +1) state.direction = 0; break;
    case Control::throw_bulb: state.fire = false; break;
    case Control::quit:
    case Control::none: break;
    }
}

void apply_event(const SDL_Event* event, GameState& state)
{
    state.done = false;
    if (!event)
        return;
    switch (event->type) {
    case SDL_QUIT: state.done = true; break;
    case SDL_KEYDOWN: press(key_control(event->key.keysym.sym), state); break;
    case SDL_KEYUP: release(key_control(event->key.keysym.sym), state); break;
    case SDL_JOYBUTTONDOWN: press(button_control(event->jbutton.button), state); break;
    case SDL_JOYBUTTONUP: release(button_control(event->jbutton.button), state); break;
    default: break;
    }
}

void ignore_unused_events()
{
    const Uint32 unused[] = {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP,
                             SDL_JOYAXISMOTION, SDL_JOYBALLMOTION, SDL_JOYHATMOTION};
    for (Uint32 type : unused)
        SDL_EventState(type, SDL_IGNORE);
}
