/*
 * Gathers input from several sources into one queue at each read: SDL's events, then either the
 * player or the polled pads, then the button device. An event is offered to the window keys and,
 * if turned on, the face keys; only what neither takes reaches the input table. The face keys
 * share one mask of held keys, so that together they act as a single throw button.
 */
#include "InputEdge.h"

#include "DemoPlayer.h"
#include "QuitWatch.h"

namespace {

// The face keys taken by the edge; Space is the table's.
const SDLKey face_keys[] = {SDLK_LALT, SDLK_LCTRL, SDLK_LSHIFT};

Uint32 face_key_bit(SDLKey key)
{
    for (Uint32 index = 0; index < sizeof face_keys / sizeof face_keys[0]; ++index)
        if (face_keys[index] == key)
            return Uint32(1) << index;
    return 0;
}

} // namespace

InputEdge::InputEdge(InputQueue& inputs, const PadNumbering& numbering) : inputs(inputs), pads(inputs, numbering)
{
}

void InputEdge::add_joystick(int index)
{
    // Held by pointer because pads keeps the joystick's address, which must stay the same when the
    // vector grows.
    joysticks.emplace_back(new SdlJoystick(index));
    if (joysticks.back()->is_open())
        pads.add(index, *joysticks.back());
}

void InputEdge::read(Uint32 now)
{
    read_events();
    if (player)
        player->before_pass(now);
    else
        pads.poll();
    read_buttons();
}

void InputEdge::read_events()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        read_event(event);
    // Asked only once the queue is empty, since an SDL_QUIT read in the loop above already marks
    // the request answered.
    if (QuitWatch::request_unanswered()) {
        QuitWatch::request_answered();
        inputs.press(Control::quit);
    }
}

void InputEdge::read_event(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: QuitWatch::request_answered(); break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        if (pads.is_pad(event.jbutton.which))
            return;
        break;
    }
    if (take_window_key(event) || (face_keys_taken && take_face_key(event)))
        return;
    PlayerInput input;
    if (event_input(event, input))
        inputs.add(input);
}

bool InputEdge::is_window_key(const SDL_keysym& key)
{
    return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT));
}

// A press asks for the switch; its release is dropped too.
bool InputEdge::take_window_key(const SDL_Event& event)
{
    if (!window || (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) || !is_window_key(event.key.keysym))
        return false;
    if (event.type == SDL_KEYDOWN)
        window->request_switch();
    return true;
}

bool InputEdge::take_face_key(const SDL_Event& event)
{
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP)
        return false;
    Uint32 bit = face_key_bit(event.key.keysym.sym);
    if (!bit)
        return false;
    // Whole masks are compared: with Left Alt down, pressing Left Ctrl takes the mask from 1 to 3
    // and queues nothing, and the throw is released only when it returns to 0.
    Uint32 was_held = face_keys_held;
    face_keys_held = event.type == SDL_KEYDOWN ? face_keys_held | bit : face_keys_held & ~bit;
    if (!was_held && face_keys_held)
        inputs.press(Control::throw_bulb);
    else if (was_held && !face_keys_held)
        inputs.release(Control::throw_bulb);
    return true;
}

// Each button that changed, in increasing bit order, becomes the input the
// input table gives it.
void InputEdge::read_buttons()
{
    Uint32 held = 0;
    Uint32 changed = buttons.read_changes(held);
    // Clearing each bit once it is handled ends the loop after the highest change: changes in bits
    // 0 and 2 take three rounds.
    for (Uint8 bit = 0; changed; ++bit) {
        Uint32 mask = Uint32(1) << bit;
        if (changed & mask)
            inputs.add(PlayerInput{button_control(bit), (held & mask) != 0});
        changed &= ~mask;
    }
}
