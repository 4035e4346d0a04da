// The input edge: before every pass the loop asks it once to read every
// source of the player's inputs the program has into the game's input
// queue, in this order. SDL's events first: each one SDL has queued, a
// pad's own button events dropped (the pads are read by polling), the
// desktop's window keys (F11 and Alt+Enter ask the presenter to switch
// between the window and fullscreen) and the handheld's face keys taken
// where they are turned on (see take_face_keys), every other event turned
// into an input by the input table; a quit request that SDL's queue lost on the way (see
// QuitWatch) is queued once SDL's queue is empty, like the SDL_QUIT it
// should have been. Then the attract mode's player, if it plays, or else
// the gamepads; last our own reader of the handheld's button device, where
// it is opened. A program turns on the sources it has once, before play.
#ifndef INPUT_EDGE_H
#define INPUT_EDGE_H

#include <memory>
#include <vector>

#include "ButtonDevice.h"
#include "Gamepads.h"
#include "InputQueue.h"
#include "Presenter.h"
#include "SdlJoystick.h"

class DemoPlayer;

class InputEdge {
public:
    // Gamepads are read in `numbering`, the platform's.
    InputEdge(InputQueue& inputs, const PadNumbering& numbering);

    // SDL's joystick `index`, opened, as a gamepad unless it is the
    // handheld's buttons (whose events the input table reads).
    void add_joystick(int index);
    // F11 and Alt+Enter switch `window` between a window and fullscreen.
    void take_window_keys(Presenter& window) { this->window = &window; }
    // The face buttons of handhelds whose firmware gives them as keys: A,
    // B, X and Y arrive as Left Alt, Left Ctrl, Left Shift and Space
    // (Select as Escape, which quits by the input table). Each of them
    // throws: the throw is pressed when the first goes down and let go of
    // when the last comes up. Space keeps its own meaning from the table;
    // the other three are taken here, on the handheld's console only, where
    // no desktop gives them a meaning of their own.
    void take_face_keys() { face_keys_taken = true; }
    // Reads the button device at `path`; false when it cannot be opened.
    bool read_buttons_from(const char* path) { return buttons.open(path); }
    // The attract mode's player plays in place of the gamepads; null: it
    // leaves the controls.
    void let_play(DemoPlayer* player) { this->player = player; }

    // Before the pass at game time `now`: every source into the inputs.
    void read(Uint32 now);

    static bool is_window_key(const SDL_keysym& key);

    InputQueue& inputs;
    Gamepads pads;

private:
    void read_events();
    void read_event(const SDL_Event& event);
    bool take_window_key(const SDL_Event& event);
    bool take_face_key(const SDL_Event& event);
    void read_buttons();

    std::vector<std::unique_ptr<SdlJoystick>> joysticks;
    bool face_keys_taken = false;
    Uint32 face_keys_held = 0;   // a bit for each face key held
    Presenter* window = nullptr;
    DemoPlayer* player = nullptr;
    ButtonDevice buttons;
};

#endif
