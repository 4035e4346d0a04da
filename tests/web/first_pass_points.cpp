// What the browser tests compare the page with, from the native game: the
// points of its first picture that stay put while the game waits for input
// (the window frame, the tree, the clock's face; not the snow, the sockets,
// the power meter, the hand or the time), and the hand's and the bulb's
// opaque pixels, to find them by in the page's picture, and the screen's
// size. Prints JSON.
// Run it in the folder of the game's files.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Clock.h"
#include "Game.h"
#include "HeadlessGame.h"

namespace {

// About this many points of the still picture are compared.
const size_t wanted_points = 500;

struct Point {
    int x, y;
    Uint8 r, g, b;
};

bool opaque(KoSprite& sprite, Uint32 frame, int x, int y)
{
    sprite.set_currentFrame(frame);
    return sprite.get_pixel_32(Uint32(x), Uint32(y)) != sprite.transparent_colour;
}

// Opaque in every frame, and the same in all of them.
bool still(KoSprite& sprite, int x, int y)
{
    Uint32 first = sprite.get_currentFrame();
    sprite.set_currentFrame(0);
    Uint32 pixel = sprite.get_pixel_32(Uint32(x), Uint32(y));
    bool same = pixel != sprite.transparent_colour;
    for (Uint32 frame = 1; same && frame < sprite.frame_count; ++frame) {
        sprite.set_currentFrame(frame);
        same = sprite.get_pixel_32(Uint32(x), Uint32(y)) == pixel;
    }
    sprite.set_currentFrame(first);
    return same;
}

bool inside(const KoSprite& sprite, int x, int y)
{
    return x >= sprite.get_x() && x < sprite.get_x() + sprite.get_width() &&
           y >= sprite.get_y() && y < sprite.get_y() + sprite.get_height();
}

// What moves or changes over the still parts while nobody plays.
bool covered(const Scene& scene, int x, int y)
{
    for (const auto& socket : scene.sockets)
        if (inside(*socket, x, y))
            return true;
    bool time_text = x >= layout::time_place.x && y >= layout::time_place.y - 2 && y < layout::time_place.y + 18;
    return time_text || inside(*scene.power_meter, x, y) || y >= layout::hand_place.y;
}

Point screen_point(SDL_Surface* screen, int x, int y)
{
    SDL_LockSurface(screen);
    const Uint8* row = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch;
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    SDL_UnlockSurface(screen);
    Point point{x, y, 0, 0, 0};
    SDL_GetRGB(pixel, screen->format, &point.r, &point.g, &point.b);
    return point;
}

// The still points of one sprite of the scene, as the first picture shows them.
void add_still_points(const Game& game, SDL_Surface* screen, KoSprite& sprite, std::vector<Point>& points)
{
    for (int y = 0; y < sprite.get_height(); ++y)
        for (int x = 0; x < sprite.get_width(); ++x) {
            int screen_x = sprite.get_x() + x;
            int screen_y = sprite.get_y() + y;
            if (still(sprite, x, y) && !covered(game.scene, screen_x, screen_y))
                points.push_back(screen_point(screen, screen_x, screen_y));
        }
}

// A sprite's opaque pixels in frame 0 that the first picture shows (the
// hand's bulb hides some of the hand), relative to its corner.
void print_mask(const char* name, KoSprite& sprite, SDL_Surface* screen)
{
    std::printf("  \"%s\": [", name);
    const char* separator = "";
    for (int y = 0; y < sprite.get_height(); ++y)
        for (int x = 0; x < sprite.get_width(); ++x) {
            if (!opaque(sprite, 0, x, y))
                continue;
            Point shown = screen_point(screen, sprite.get_x() + x, sprite.get_y() + y);
            Uint8 r, g, b;
            SDL_GetRGB(sprite.get_pixel_32(Uint32(x), Uint32(y)), sprite.current_surface->format, &r, &g, &b);
            if (shown.r != r || shown.g != g || shown.b != b)
                continue;
            std::printf("%s[%d,%d,%d,%d,%d]", separator, x, y, r, g, b);
            separator = ",";
        }
    std::printf("],\n");
}

} // namespace

int main()
{
    HeadlessGame headless(1000);
    if (!headless.start(32))
        return 1;
    headless.loop().run_pass(PlannedPass{headless.clock.now(), true});
    Game& game = headless.game;
    SDL_Surface* screen = headless.screen;

    std::vector<Point> points;
    add_still_points(game, screen, *game.scene.window_frame, points);
    add_still_points(game, screen, *game.scene.tree, points);
    add_still_points(game, screen, *game.scene.clock, points);
    size_t every = points.size() / wanted_points + 1;

    std::printf("{\n  \"screen\": [%d, %d],\n", layout::screen_width, layout::screen_height);
    print_mask("hand", *game.scene.hand, screen);
    print_mask("bulb", *game.scene.held_bulb, screen);
    std::printf("  \"hand_start\": [%d, %d],\n  \"still\": [", game.scene.hand->get_x(), game.scene.hand->get_y());
    for (size_t i = 0; i < points.size(); i += every)
        std::printf("%s[%d,%d,%d,%d,%d]", i ? "," : "", points[i].x, points[i].y, points[i].r, points[i].g, points[i].b);
    std::printf("]\n}\n");
    return 0;
}
