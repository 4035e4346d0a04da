// Who scales the big window's picture. Classic SDL 1.2 shows the window's
// surface as it is, so the game draws its picture there scaled. The SDL 1.2
// built on SDL2 (sdl12-compat, the only SDL 1.2 of current desktops) hands
// the window's surface to SDL2 as a texture every picture: there the window
// keeps a surface of the picture's own size and SDL2 scales it to the
// window, by the same whole scale, nearest-neighbour (on the GPU where there
// is one). It is told so through its environment variables: the scaling
// method before SDL starts, the window's scale before each window is opened.
// Fullscreen is the game's own either way: SDL2 would fit a smaller surface
// to the screen by whatever fraction it takes.
#ifndef WINDOW_SCALING_H
#define WINDOW_SCALING_H

class WindowScaling {
public:
    enum class Scaler { game, sdl2 };

    // SDL2 where the linked SDL 1.2 is built on it, else the game.
    static WindowScaling of_linked_sdl();
    // Whether the linked SDL 1.2 is the one built on SDL2, which numbers its
    // releases from 1.2.50 on; SDL need not have started.
    static bool sdl_built_on_sdl2();

    // Scaling by SDL2 sets SDL2's scaling method, which it reads as SDL
    // starts: it is made before then.
    explicit WindowScaling(Scaler scaler);

    // The scale the game draws its picture at for a window of `window_scale`
    // (the window's surface is the picture's size that many times).
    int drawn_scale(int window_scale) const { return by_sdl2() ? 1 : window_scale; }
    // When SDL2 scales, tells it `window_scale` for the next window it
    // opens (an environment variable); else nothing.
    void tell_sdl2_window_scale(int window_scale) const;
    bool by_sdl2() const { return scaler == Scaler::sdl2; }

    // sdl12-compat's settings: its scaling method, and the scale of the
    // windows it opens.
    static const char* const scale_method_variable;
    static const char* const window_scale_variable;

private:
    Scaler scaler;
};

#endif
