/*
 * Starts the real game in a data folder and drives it one pass at a time. Events pushed here wait
 * in SDL's queue until a pass reads them; the clock is moved on first, then a GameLoop made for
 * the occasion runs the pass. The helpers for the bulb write straight into the scene, so their
 * effect on the rules shows after the next pass.
 */
#include "GameDriver.h"

#include <cstring>
#include <stdexcept>

#include <unistd.h>

#include "GameFiles.h"
#include "GameStart.h"

GameDriver::GameDriver(int depth, Uint32 start_ticks, const std::string& folder)
    : own_clock(Clock::stepped(start_ticks)), clock(own_clock), presenter(own_presenter)
{
    start(depth, folder);
}

GameDriver::GameDriver(int depth, Clock& clock, Presenter& presenter)
    : clock(clock), presenter(presenter)
{
    start(depth, VANTRELLE_DATA_DIR);
}

void GameDriver::start(int depth, const std::string& folder)
{
    // The working folder belongs to the whole process and stays changed after the driver is gone.
    if (chdir(folder.c_str()) != 0)
        throw std::runtime_error("no data folder " + folder);
    screen = start_game(sdl, presenter, game, clock, depth);
    if (!screen)
        throw std::runtime_error("the game did not start in " + folder);
}

SDL_Event GameDriver::typed_event(Uint8 type)
{
    SDL_Event event = key_event(SDL_KEYDOWN, SDLK_ESCAPE);
    // SDL_Event is a union, so this lays the button number over the key press; the type comes last
    // because key_event has set its own.
    event.jbutton.button = 9;
    event.type = type;
    return event;
}

void GameDriver::push(SDL_Event event)
{
    if (!push_event(event))
        throw std::runtime_error("the event queue is full");
}

GameLoop GameDriver::loop(PassWatcher* watcher)
{
    return GameLoop(game, screen, presenter, edge, watcher);
}

void GameDriver::run_until_done(PassWatcher* watcher, double turns_per_second)
{
    loop(watcher).run_until_done(clock, turns_per_second);
}

void GameDriver::run_pass_now(bool presented)
{
    // The loop is a temporary, so what must last from pass to pass lives in the driver's members,
    // not in the loop.
    loop().run_pass(PlannedPass{clock.now(), presented});
}

void GameDriver::run_passes(int count)
{
    for (int i = 0; i < count; ++i) {
        clock.advance(pass_ms);
        run_pass_now();
    }
}

int GameDriver::run_until_bulb_free(int limit)
{
    // The bulb is looked at after each pass, so the answer is at least 1, and a limit of 0 throws
    // without running one.
    for (int passes = 1; passes <= limit; ++passes) {
        run_passes();
        if (!thrown_bulb()->active)
            return passes;
    }
    throw std::runtime_error("the bulb never came down");
}

KoBullet* GameDriver::thrown_bulb() const
{
    return game.scene.bulb_magazine->get(0);
}

void GameDriver::hold_bulb_at(int x, int y, float y_velocity)
{
    KoBullet* bulb = thrown_bulb();
    bulb->active = true;
    bulb->make_visible();
    bulb->set_world_position(x, y);
    bulb->set_velocities(0.0f, y_velocity);
    // Intervals of zero stop the timed moving and accelerating, so the bulb keeps its speed as a
    // value but stays where it was put.
    bulb->set_auto_move(0);
    bulb->set_auto_accelerate(0);
}

void GameDriver::hold_bulb_in_socket(int index, float y_velocity)
{
    const BulbSocket& place = socket(index);
    const KoBullet* bulb = thrown_bulb();
    int room_x = place.get_width() - bulb->get_width();
    int room_y = place.get_height() - bulb->get_height();
    // With at least 2 pixels to spare each way, halving leaves a margin of 1 or more on every
    // side; 5 to spare gives 2 on the left and 3 on the right.
    if (room_x < 2 || room_y < 2)
        throw std::runtime_error("the bulb picture does not fit the socket picture");
    hold_bulb_at(place.get_x() + room_x / 2, place.get_y() + room_y / 2, y_velocity);
}

void GameDriver::place_bulb(int index)
{
    hold_bulb_in_socket(index);
    run_passes();
}

KoBullet* GameDriver::light_on(int index) const
{
    const BulbSocket& place = socket(index);
    for (KoBullet* light : game.scene.lights_magazine->bullets)
        if (light->active && light->get_x() == place.get_x() + layout::light_inset &&
            light->get_y() == place.get_y() + layout::light_inset)
            return light;
    return nullptr;
}

int GameDriver::active_flakes() const
{
    int count = 0;
    for (const KoBullet* flake : game.scene.snow_magazine->bullets)
        count += flake->active ? 1 : 0;
    return count;
}
