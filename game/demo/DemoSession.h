// A whole attract-mode game: the demo player at the controls, a picture of
// the game saved part way through and one of the finished tree, and a quit
// request a little while after the tree is finished. The input edge it
// plays through reads SDL's events too, so that the demo's window can be
// closed.
#ifndef DEMO_SESSION_H
#define DEMO_SESSION_H

#include <cstdio>
#include <string>

#include "DemoPlayer.h"
#include "Game.h"
#include "InputEdge.h"
#include "PassWatcher.h"

class DemoSession : public PassWatcher {
public:
    // The mid-game picture is taken once this many bulbs are in.
    static constexpr int mid_game_bulbs = 3;
    // How long the finished tree is shown before the picture and the quit.
    static constexpr Uint32 finished_show_ms = 4000;
    // A game that is not won in this time is given up.
    static constexpr Uint32 give_up_ms = 15 * 60 * 1000;

    // Plays the game drawn on `screen`, its player reading into the inputs
    // through `edge` until the session asks to quit. Saves pictures into
    // `pictures_folder` unless it is empty; writes what happens to `log`
    // unless it is null.
    DemoSession(Game& game, SDL_Surface* screen, InputEdge& edge, const std::string& pictures_folder, FILE* log);
    ~DemoSession() override { edge.let_play(nullptr); }
    DemoSession(const DemoSession&) = delete;
    DemoSession& operator=(const DemoSession&) = delete;

    void after_pass(Uint32 now) override;

    const DemoPlayer& player() const { return demo_player; }
    bool won() const { return game.tree_finished(); }
    int passes() const { return pass_count; }

private:
    void save_picture(const char* name);
    void ask_to_quit();

    Game& game;
    SDL_Surface* screen;
    InputEdge& edge;
    DemoPlayer demo_player;
    std::string pictures_folder;
    FILE* log;
    bool mid_game_saved = false;
    bool finished_seen = false;
    bool quit_asked = false;
    Uint32 finished_at = 0;
    int pass_count = 0;
};

#endif
