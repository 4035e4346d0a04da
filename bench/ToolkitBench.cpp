// The toolkit's per-frame work on a 320 x 240 screen with SDL's dummy
// video driver: one sprite's update_everything, and the update of a
// magazine of 125 bullets kept in flight. The clock is the program's stepped
// one, moved on 16 ms per frame, so every timer fires as it would at about
// 60 frames a second.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "Clock.h"
#include "KoBullet.h"
#include "KoMagazine.h"
#include "KoSprite.h"

namespace {

std::string picture_path;
const Uint32 frame_ms = 16;

// The benchmarks' own clock: every timer fires as in play however fast they run.
Clock clock = Clock::stepped(1);

// A 4-frame sheet of 16 x 16 frames with a magenta see-through border.
std::string make_picture()
{
    char folder[] = "/tmp/kobench-XXXXXX";
    if (!mkdtemp(folder))
        return "";
    SDL_Surface* sheet = SDL_CreateRGBSurface(SDL_SWSURFACE, 64, 16, 32,
                                              0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 255, 0, 255));
    for (int frame = 0; frame < 4; ++frame) {
        SDL_Rect inside = {Sint16(frame * 16 + 2), 2, 12, 12};
        SDL_FillRect(sheet, &inside, SDL_MapRGB(sheet->format, 60 * frame, 200, 255));
    }
    std::string path = std::string(folder) + "/sheet.bmp";
    SDL_SaveBMP(sheet, path.c_str());
    SDL_FreeSurface(sheet);
    return path;
}

void sprite_update_everything(benchmark::State& state)
{
    KoSprite sprite(picture_path.c_str(), 4);
    sprite.set_transparent_colour(255, 0, 255);
    sprite.set_world_position(100, 100);
    sprite.set_velocities(0.5f, -0.5f);
    sprite.set_auto_move(10);
    sprite.set_auto_animate(10);
    sprite.set_auto_accelerate(0);
    int frame = 0;
    for (auto _ : state) {
        clock.advance(frame_ms);
        if (++frame % 100 == 0) {
            sprite.set_world_position(100, 100);
        }
        sprite.update_everything(clock.now(), ko_video_view(0, 0), SDL_GetVideoSurface());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(sprite_update_everything);

void magazine_of_125_update_everything(benchmark::State& state)
{
    KoMagazineTemplate<KoBullet> magazine(125, picture_path.c_str(), 4);
    magazine.set_transparent_colour(255, 0, 255);
    Uint32 seed = 1;
    auto next = [&seed](Uint32 range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    for (auto _ : state) {
        clock.advance(frame_ms);
        // Keep every bullet in flight: refill what left the screen.
        while (KoBullet* bullet = magazine.allocate_a_bullet(clock.now())) {
            bullet->set_world_position(Sint32(next(304)), Sint32(next(224)));
            bullet->set_velocities(float(next(5)) - 2.0f, 1.0f + float(next(3)));
            bullet->set_auto_move(10);
            bullet->set_auto_animate(40);
        }
        magazine.update_everything(clock.now(), ko_video_view(0, 0), SDL_GetVideoSurface());
    }
    state.SetItemsProcessed(state.iterations() * magazine.size());
}
BENCHMARK(magazine_of_125_update_everything);

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) < 0 || !SDL_SetVideoMode(320, 240, 32, SDL_SWSURFACE))
        return 1;
    picture_path = make_picture();
    if (picture_path.empty())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::remove(picture_path.c_str());
    std::remove(picture_path.substr(0, picture_path.rfind('/')).c_str());
    SDL_Quit();
    return 0;
}
