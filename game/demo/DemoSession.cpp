/*
 * Follows a demo game after each pass: it lets the player learn from the pass, saves pictures at
 * mid-game and at the end, and asks to quit once the finished tree has been shown or the time is
 * up. Flags kept between passes make each of these happen once.
 */
#include "DemoSession.h"

#include "PngFile.h"

DemoSession::DemoSession(Game& game, SDL_Surface* screen, InputEdge& edge, const std::string& pictures_folder,
                         FILE* log)
    : game(game), screen(screen), edge(edge), demo_player(game, edge.inputs, log), pictures_folder(pictures_folder),
      log(log)
{
    // The edge gets a pointer to a member, so this session must stay in place while the edge may
    // use it.
    edge.let_play(&demo_player);
}

void DemoSession::after_pass(Uint32 now)
{
    ++pass_count;
    // Comes first, so that the totals logged below include a flight that ended in this pass.
    demo_player.after_pass(now);
    Uint32 playing_for = now - game.start_ticks;
    if (!mid_game_saved && game.bulbs_placed >= mid_game_bulbs) {
        save_picture("vantrelle-playing.png");
        mid_game_saved = true;
    }
    if (game.tree_finished() && !finished_seen) {
        finished_seen = true;
        finished_at = now;
        char time[16];
        Game::format_time(game.start_ticks, game.end_ticks, time);
        if (log)
            std::fprintf(log, "The tree is finished: %d throws, %d missed, time %s\n",
                         demo_player.throws(), demo_player.misses(), time);
    }
    // In the finishing pass the difference is 0; the picture waits for a later one.
    if (finished_seen && !quit_asked && now - finished_at > finished_show_ms) {
        save_picture("vantrelle-finished.png");
        ask_to_quit();
    }
    if (!finished_seen && !quit_asked && playing_for > give_up_ms) {
        if (log)
            std::fprintf(log, "Gave up after %d throws: the tree is not finished.\n", demo_player.throws());
        ask_to_quit();
    }
}

void DemoSession::save_picture(const char* name)
{
    if (pictures_folder.empty())
        return;
    std::string path = pictures_folder + "/" + name;
    std::string error;
    bool saved = PngFile::save(screen, path, &error);
    if (!log)
        return;
    if (saved)
        std::fprintf(log, "Saved %s\n", path.c_str());
    else
        std::fprintf(log, "Could not save a picture: %s\n", error.c_str());
}

void DemoSession::ask_to_quit()
{
    edge.inputs.press(Control::quit);
    // With the player detached, it queues no more inputs behind the quit.
    edge.let_play(nullptr);
    quit_asked = true;
}
