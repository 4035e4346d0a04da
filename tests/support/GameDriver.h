// The real game run pass by pass in this process, from a data folder, on a
// stepped clock of its own: the driver is the program around the game (it
// starts SDL and owns it, reads SDL's events into the game's inputs through
// the input edge before each pass, as every program does), input goes in as
// SDL events or straight into the inputs, and the scene can be arranged by
// hand (a bulb held still inside a socket, say).
#ifndef GAME_DRIVER_H
#define GAME_DRIVER_H

#include <string>

#include <gtest/gtest.h>

#include "BothDepths.h"
#include "Clock.h"
#include "Game.h"
#include "GameLoop.h"
#include "InputEdge.h"
#include "InputQueue.h"
#include "ScreenPresenter.h"
#include "SdlEvents.h"
#include "SdlSystem.h"

class GameDriver {
public:
    static const Uint32 pass_ms = designed_pass_ms;

    // The game started in `folder` with its clock at start_ticks.
    explicit GameDriver(int depth, Uint32 start_ticks = 1000,
                        const std::string& folder = VANTRELLE_DATA_DIR);
    // The game started in the data folder on the stepped `clock`, showing
    // its pictures through `presenter`; both must outlive the driver.
    GameDriver(int depth, Clock& clock, Presenter& presenter);
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // An event of a type the game ignores, its bytes those of an Escape
    // press and of a press of the quit button, so that only its type can tell.
    static SDL_Event typed_event(Uint8 type);

    // Into SDL's queue, read before the next pass.
    void push(SDL_Event event);
    void press_key(SDLKey key) { push(key_event(SDL_KEYDOWN, key)); }
    void release_key(SDLKey key) { push(key_event(SDL_KEYUP, key)); }

    // Each pass comes pass_ms after the one before, on the clock.
    void run_passes(int count = 1);
    // One pass at the clock's time, the clock left where it stands.
    void run_pass_now(bool presented = true);
    // Runs passes until the thrown bulb is free again; answers how many.
    int run_until_bulb_free(int limit = 5000);
    // The game's loop, reading through the driver's input edge, with
    // `watcher` (if any) after every pass.
    GameLoop loop(PassWatcher* watcher = nullptr);
    // Turns of the loop until a pass ends with done set, the stepped clock
    // moved on by a turn's share of a second at `turns_per_second` after
    // each (as a display of that rate would wait).
    void run_until_done(PassWatcher* watcher = nullptr, double turns_per_second = 1000.0 / pass_ms);

    KoBullet* thrown_bulb() const;
    BulbSocket& socket(int index) const { return *game.scene.sockets[index]; }
    // The thrown bulb, in flight but held still at (x, y) with that speed.
    void hold_bulb_at(int x, int y, float y_velocity = 0.5f);
    // The same, centred in a socket.
    void hold_bulb_in_socket(int index, float y_velocity = 0.5f);
    // Puts the thrown bulb in a socket and runs the pass that takes it.
    void place_bulb(int index);
    // The active light standing on a socket's place, or null.
    KoBullet* light_on(int index) const;
    int active_flakes() const;

private:
    void start(int depth, const std::string& folder);

    Clock own_clock;
    SdlSystem sdl;
    ScreenPresenter own_presenter;

public:
    Clock& clock;
    Presenter& presenter;
    InputQueue inputs;
    InputEdge edge{inputs, linux_pads};
    Game game;
    SDL_Surface* screen = nullptr;
};

// The game started at each screen depth that drawing must work at.
class GameAtDepth : public ::testing::TestWithParam<int> {
protected:
    GameDriver driver{GetParam()};
    Game& game = driver.game;
};

// The game started at one depth, for what no depth changes (the input,
// the rules that move things).
class GameTest : public ::testing::Test {
protected:
    GameDriver driver{32};
    Game& game = driver.game;
};

#endif
