#include "WindowScaling.h"

#include <cstdlib>
#include <string>

#include <SDL.h>

const char* const WindowScaling::scale_method_variable = "SDL12COMPAT_SCALE_METHOD";
const char* const WindowScaling::window_scale_variable = "SDL12COMPAT_WINDOW_SCALING";

WindowScaling WindowScaling::of_linked_sdl()
{
    return WindowScaling(sdl_built_on_sdl2() ? Scaler::sdl2 : Scaler::game);
}

bool WindowScaling::sdl_built_on_sdl2()
{
    const SDL_version* linked = SDL_Linked_Version();
    return linked->major == 1 && linked->minor == 2 && linked->patch >= 50;
}

WindowScaling::WindowScaling(Scaler scaler) : scaler(scaler)
{
    // Read by sdl12-compat as SDL starts: every pixel a sharp square.
    if (by_sdl2())
        setenv(scale_method_variable, "nearest", 1);
}

void WindowScaling::tell_sdl2_window_scale(int window_scale) const
{
    // Read by sdl12-compat as it opens a window (never a fullscreen one).
    if (by_sdl2())
        setenv(window_scale_variable, std::to_string(window_scale).c_str(), 1);
}
