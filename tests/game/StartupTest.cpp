// Start-up and shutdown: the real executable's messages and exit status,
// and the files the game can do without, in this process.
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "DataFolder.h"
#include "GameDriver.h"
#include "GameFiles.h"
#include "GameLoop.h"
#include "GameStart.h"
#include "ScreenPresenter.h"
#include "SdlStandIn.h"

namespace {

struct Outcome {
    std::string output;
    int status;
};

// Whether a process has a handler of its own for a signal.
bool catches(pid_t pid, int signal_number)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, 7, "SigCgt:") == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (signal_number - 1)) & 1;
    return false;
}

// Whether a child has ended; it is left to be waited for.
bool ended(pid_t pid)
{
    siginfo_t info{};
    return waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

// Polls a condition every millisecond for at most 20 s.
template <typename Condition>
bool within_20_s(Condition condition)
{
    for (int waited_ms = 0; waited_ms < 20000; ++waited_ms) {
        if (condition())
            return true;
        usleep(1000);
    }
    return condition();
}

// Waits for the game to end, for at most 20 s, after which it is stopped;
// answers its exit status, or -1 if it did not exit.
int exit_status(pid_t pid)
{
    bool exited_in_time = within_20_s([pid] { return ended(pid); });
    if (!exited_in_time)
        kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return exited_in_time && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Asks the game to quit, once: with SIGTERM, as soon as SDL handles it
// (SDL turns it into a quit request, which the game never loses from then
// on). Nothing is sent if the game ends before.
void ask_to_quit(pid_t pid)
{
    if (within_20_s([pid] { return catches(pid, SIGTERM) || ended(pid); }) && !ended(pid))
        kill(pid, SIGTERM);
}

// Root reads every file whatever its permissions; a child gives that up
// here, for what it runs next too (dropped from the bounding set), so that
// the game meets permissions as a player would. Where it cannot, it keeps it.
void give_up_reading_every_file()
{
    prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
    prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
}

// Whether the game, run as below, could read a file.
bool game_could_read(const std::string& file)
{
    pid_t child = fork();
    if (child == 0) {
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        give_up_reading_every_file();
        execl("/bin/cat", "cat", file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs the game in a folder with the given audio driver and answers what
// it printed and its exit status; with `quit` it is asked to quit.
Outcome run_game_in(const std::string& folder, const char* audio_driver, bool quit = false)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return {"", -1};
    pid_t child = fork();
    if (child == 0) {
        dup2(pipe_ends[1], STDOUT_FILENO);
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        // Only SDL's handler may show in SigCgt, and nothing held back here
        // may hold back the game's signals.
        signal(SIGTERM, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        give_up_reading_every_file();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", audio_driver, 1);
        if (chdir(folder.c_str()) == 0)
            execl("/bin/sh", "sh", "-c", VANTRELLE_COMMAND, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipe_ends[1]);
    if (quit)
        ask_to_quit(child);
    Outcome run{"", exit_status(child)};
    char buffer[256];
    ssize_t got;
    while ((got = read(pipe_ends[0], buffer, sizeof buffer)) > 0)
        run.output.append(buffer, size_t(got));
    close(pipe_ends[0]);
    return run;
}

// SDL's error text after a failed load from the folder, without the
// folder part: the game names its files without one.
std::string error_without_folder(const std::string& folder)
{
    std::string text = SDL_GetError();
    std::string::size_type at = text.find(folder + "/");
    if (at != std::string::npos)
        text.erase(at, folder.size() + 1);
    return text;
}

TEST(StartupTest, WithoutAnAudioDeviceTheGameRefusesToStart)
{
    DataFolder folder;
    Outcome run = run_game_in(folder.path(), "nosuchdriver");
    EXPECT_EQ(run.output, "Unable to open audio!\n");
    EXPECT_EQ(run.status, 1);
}

TEST(StartupTest, WithoutTheMusicTheGameRefusesToStart)
{
    DataFolder folder({layout::music_file});
    EXPECT_EQ(Mix_LoadMUS((folder.path() + "/" + layout::music_file).c_str()), nullptr);
    std::string expected = "Error loading jingle bells: " + error_without_folder(folder.path()) + "\n";
    Outcome run = run_game_in(folder.path(), "dummy");
    EXPECT_EQ(run.output, expected);
    EXPECT_EQ(run.status, 1);
}

// Every picture but the glyph sheet is needed: one line names the first
// one missing, with SDL's reason.
TEST(StartupTest, AMissingPictureStopsTheGameWithOneLine)
{
    for (const layout::Picture* file : layout::pictures) {
        const char* picture = file->file;
        SCOPED_TRACE(picture);
        DataFolder folder({picture});
        Outcome run = run_game_in(folder.path(), "dummy");
        EXPECT_EQ(run.status, 1);
        ASSERT_FALSE(run.output.empty());
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
        EXPECT_NE(run.output.find(picture), std::string::npos) << run.output;
        EXPECT_EQ(SDL_RWFromFile((folder.path() + "/" + picture).c_str(), "rb"), nullptr);
        EXPECT_NE(run.output.find(error_without_folder(folder.path())), std::string::npos) << run.output;
    }
}

std::string bytes_of(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The one line the game prints when a picture cannot be loaded: with the
// reason given, or SDL's own reason for that file.
std::string load_failure_line(const DataFolder& folder, const std::string& picture, const char* reason)
{
    std::string file = folder.path() + "/" + picture;
    if (!reason) {
        EXPECT_EQ(SDL_LoadBMP_RW(SDL_RWFromFile(file.c_str(), "rb"), 1), nullptr);
        return "Unable to load " + picture + ": " + error_without_folder(folder.path()) + "\n";
    }
    return "Unable to load " + picture + ": " + reason + "\n";
}

// A picture that is there but cannot be loaded: the line says why, in
// words a player can act on, or with SDL's reason for any other trouble.
TEST(StartupTest, APictureThatCannotBeLoadedSaysWhy)
{
    struct Case {
        const char* name;
        std::function<void(DataFolder& folder, const std::string& picture, const std::string& whole)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"a folder", [](DataFolder& folder, const std::string& picture, const std::string&) {
             std::remove((folder.path() + "/" + picture).c_str());
             mkdir((folder.path() + "/" + picture).c_str(), 0755);
         }, "it is a folder"},
        {"an empty file", [](DataFolder& folder, const std::string& picture, const std::string&) {
             folder.write(picture, "");
         }, "the file is empty"},
        {"cut inside the header", [](DataFolder& folder, const std::string& picture, const std::string& whole) {
             folder.write(picture, whole.substr(0, 20));
         }, "the file is cut short"},
        {"cut inside the pixels", [](DataFolder& folder, const std::string& picture, const std::string& whole) {
             folder.write(picture, whole.substr(0, whole.size() - 100));
         }, "the file is cut short"},
        {"no BMP picture", [](DataFolder& folder, const std::string& picture, const std::string&) {
             folder.write(picture, std::string(400, 'x'));
         }, nullptr},
    };
    for (const char* picture : {"city.bmp", "lights.bmp"}) {
        std::string whole = bytes_of(std::string(VANTRELLE_DATA_DIR) + "/" + picture);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(picture) + ", " + c.name);
            DataFolder folder;
            c.spoil(folder, picture, whole);
            std::string expected = load_failure_line(folder, picture, c.reason);
            Outcome run = run_game_in(folder.path(), "dummy");
            EXPECT_EQ(run.output, expected);
            EXPECT_EQ(run.status, 1);
        }
    }
}

TEST(StartupTest, APictureWithoutReadPermissionSaysSo)
{
    DataFolder folder;
    std::string file = folder.path() + "/city.bmp";
    folder.write("city.bmp", bytes_of(std::string(VANTRELLE_DATA_DIR) + "/city.bmp"));
    chmod(file.c_str(), 0);
    if (game_could_read(file))
        GTEST_SKIP() << "this user reads files without read permission and cannot give that right up";
    Outcome run = run_game_in(folder.path(), "dummy");
    EXPECT_EQ(run.output, "Unable to load city.bmp: permission denied\n");
    EXPECT_EQ(run.status, 1);
}

// Asked to quit as soon as it can be, the game quits: however far its
// start-up has come, the request is kept until the loop runs.
TEST(StartupTest, AQuitRequestEndsTheGameWithStatusZero)
{
#ifdef VANTRELLE_UNDER_EMULATOR
    // qemu-user takes every signal itself from the start, so there is no
    // telling when the game inside is ready for SIGTERM. The quit request
    // is tested in-process in every build.
    GTEST_SKIP() << "signals cannot be timed under the emulator";
#endif
    DataFolder folder;
    Outcome run = run_game_in(folder.path(), "dummy", true);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.status, 0);
}

// The game starts the parts of SDL it uses, and not SDL's timers: it sets
// none, the tick count runs without them, and classic SDL's timer thread
// wakes every millisecond for the whole game.
TEST(StartupTest, SdlRunsNoTimerThread)
{
    GameDriver driver(32);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_TIMER), 0u);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_JOYSTICK),
              Uint32(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_JOYSTICK));
}

// A program may leave SDL's joystick, whose search for joysticks opens
// every input device, until its first picture is shown: the game then
// starts without it, and opening joystick 0 starts it.
TEST(StartupTest, ADeferredJoystickIsStartedWhenOpened)
{
    ASSERT_EQ(chdir(VANTRELLE_DATA_DIR), 0);
    SdlSystem sdl;
    sdl.defer_joystick();
    ScreenPresenter presenter;
    Clock clock = Clock::stepped(0);
    Game game;
    ASSERT_NE(start_game(sdl, presenter, game, clock, 32), nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_JOYSTICK),
              Uint32(SDL_INIT_VIDEO | SDL_INIT_AUDIO));
    sdl.open_joystick();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_JOYSTICK), Uint32(SDL_INIT_JOYSTICK));
}

// The bytes of a surface's pixels, row by row.
std::vector<Uint8> pixels_of(SDL_Surface* surface)
{
    SDL_LockSurface(surface);
    const Uint8* pixels = static_cast<const Uint8*>(surface->pixels);
    std::vector<Uint8> bytes(pixels, pixels + surface->h * surface->pitch);
    SDL_UnlockSurface(surface);
    return bytes;
}

// Taken one at a time, as a browser's page takes them, the steps of
// starting start the same game as all at once: started by the last step
// only, its time read then, it draws the same first picture as a game
// started all at once at that time.
TEST(StartupTest, StartedStepByStepTheGameIsTheSameAsStartedAtOnce)
{
    std::vector<GameStart::Progress> taken;
    Uint32 started_at;
    std::vector<Uint8> step_by_step;
    {
        ASSERT_EQ(chdir(VANTRELLE_DATA_DIR), 0);
        SdlSystem sdl;
        ScreenPresenter presenter;
        Clock clock = Clock::stepped(1000);
        Game game;
        GameStart start(sdl, presenter, game, clock, 32);
        do {
            clock.advance(GameDriver::pass_ms);
            taken.push_back(start.step());
        } while (taken.back() == GameStart::Progress::going && taken.size() < 100);
        started_at = clock.now();
        EXPECT_EQ(game.start_ticks, started_at);
        ASSERT_NE(start.screen(), nullptr);
        game.draw_onto(start.screen());
        step_by_step = pixels_of(start.screen());
    }
    std::vector<GameStart::Progress> expected(taken.size() - 1, GameStart::Progress::going);
    expected.push_back(GameStart::Progress::started);
    EXPECT_EQ(taken, expected);
    EXPECT_GT(taken.size(), size_t(Game::build_steps)) << "the scene's objects are steps of their own";

    GameDriver driver(32, started_at);
    driver.game.draw_onto(driver.screen);
    EXPECT_TRUE(pixels_of(driver.screen) == step_by_step) << "the first picture differs";
}

// The pools are built a part at a time: each holds its whole number of
// bullets, every one cut and keyed as its picture says.
TEST(StartupTest, EveryPoolHoldsItsBulletsKeyed)
{
    GameDriver driver(32);
    const Scene& scene = driver.game.scene;
    struct Case {
        layout::Object object;
        const KoMagazine& pool;
    };
    for (Case c : {Case{layout::Object::snow, *scene.snow_magazine}, Case{layout::Object::thrown_bulb, *scene.bulb_magazine},
                   Case{layout::Object::lights, *scene.lights_magazine}}) {
        const layout::SceneObject& object = layout::scene_object(c.object);
        SCOPED_TRACE(object.picture.file);
        ASSERT_EQ(c.pool.size(), Uint32(object.pool_size));
        const layout::KeyColour key = object.picture.key;
        const Uint32 key_flag = object.picture.keyed ? SDL_SRCCOLORKEY : 0;
        const Uint32 see_through = object.picture.keyed ? SDL_MapRGB(driver.screen->format, key.r, key.g, key.b)
                                                        : 0xFFFFFFFF;
        for (const KoBullet* bullet : c.pool.bullets) {
            EXPECT_EQ(bullet->frame_count, Uint32(object.picture.frames));
            EXPECT_NE(bullet->sheet, nullptr);
            EXPECT_EQ(bullet->transparent_colour, see_through);
            for (Uint32 frame = 0; frame < bullet->frame_count; ++frame)
                EXPECT_EQ(bullet->frames[frame]->flags & SDL_SRCCOLORKEY, key_flag);
        }
    }
}

// A missing picture ends starting at the step that opens every picture,
// before any is built, as starting all at once does.
TEST(StartupTest, StartedStepByStepAMissingPictureEndsTheStartBeforeAnyIsBuilt)
{
    DataFolder folder({layout::pictures[std::size(layout::pictures) - 1]->file});
    ASSERT_EQ(chdir(folder.path().c_str()), 0);
    SdlSystem sdl;
    ScreenPresenter presenter;
    Clock clock = Clock::stepped(0);
    Game game;
    GameStart start(sdl, presenter, game, clock, 32);
    GameStart::Progress progress;
    while ((progress = start.step()) == GameStart::Progress::going) {
    }
    EXPECT_EQ(progress, GameStart::Progress::failed);
    EXPECT_EQ(game.scene.background, nullptr);
}

// The files the game can do without, driven in this process.
class OptionalFileTest : public ::testing::TestWithParam<int> {};

TEST_P(OptionalFileTest, AMissingSoundEffectIsSilent)
{
    DataFolder folder({layout::throw_sound_file, layout::insert_sound_file});
    GameDriver driver(GetParam(), 1000, folder.path());
    EXPECT_EQ(driver.game.throw_sound, nullptr);
    EXPECT_EQ(driver.game.insert_sound, nullptr);
    driver.press_key(SDLK_SPACE);
    SDL_LockAudio();
    driver.run_passes();
    EXPECT_TRUE(driver.thrown_bulb()->active);
    driver.place_bulb(0);
    EXPECT_EQ(Mix_Playing(-1), 0);
    SDL_UnlockAudio();
    EXPECT_EQ(driver.game.bulbs_placed, 1);
}

TEST_P(OptionalFileTest, WithoutTheGlyphSheetThereIsNoTimeText)
{
    DataFolder folder({layout::font_glyphs_file});
    GameDriver driver(GetParam(), 1000, folder.path());
    EXPECT_EQ(driver.game.font->glyphs, nullptr);
    driver.run_passes(10);
    EXPECT_EQ(driver.game.end_ticks, 1050u);
}

TEST_P(OptionalFileTest, AMissingOrShortWidthFileGivesTheFallbackWidths)
{
    struct Case {
        const char* name;
        bool present;
        std::string bytes;
        Uint8 width;
    };
    const Case cases[] = {{"missing", false, "", 16},
                          {"short", true, std::string(255, '\x05'), 16},
                          {"whole", true, std::string(256, '\x05'), 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder folder({layout::font_widths_file});
        if (c.present)
            folder.write(layout::font_widths_file, c.bytes);
        GameDriver driver(GetParam(), 1000, folder.path());
        for (Uint8 width : driver.game.font->widths)
            ASSERT_EQ(width, c.width);
        driver.run_passes();
    }
}

INSTANTIATE_AT_BOTH_DEPTHS(OptionalFileTest);

} // namespace

// This binary's Mix_HaltMusic counts the halts of music that is playing
// (the mixer's own shutdown calls it too, after the music is gone) and
// hands each call on to SDL_mixer's.
static int music_halts = 0;

SDL_STAND_IN_FOR(Mix_HaltMusic);

extern "C" int SDL_STAND_IN(Mix_HaltMusic)(void)
{
    if (Mix_PlayingMusic())
        ++music_halts;
    return SDL_BEHIND(Mix_HaltMusic)();
}

namespace {

TEST(ShutdownTest, HaltsTheMusicOnlyIfItWasStarted)
{
    for (int placed : {0, 6, 7}) {
        SCOPED_TRACE(placed);
        {
            GameDriver driver(32);
            for (int socket = 0; socket < placed; ++socket)
                driver.place_bulb(socket);
            music_halts = 0;
            driver.press_key(SDLK_ESCAPE);
            driver.run_until_done();
        }   // the game ends with its driver
        EXPECT_EQ(music_halts, placed == 7 ? 1 : 0);
    }
}

} // namespace
