/* For a program that stands in front of some of SDL's or SDL_mixer's
 * functions with its own (tests, the pass counter), dynamic or static:
 *   SDL_STAND_IN_FOR(f);   declares it, where the program's f is defined
 *   SDL_STAND_IN(f)        the name to define it under
 *   SDL_BEHIND(f)          the library's own f, for the stand-in to call
 * A dynamic program defines f itself, which the dynamic linker finds first,
 * and finds the library's behind it. A static program has no dynamic
 * linker: it is linked with -Wl,--wrap=f (vantrelle_stand_in_for_sdl in
 * CMakeLists.txt), which sends the calls of f to __wrap_f and names the
 * library's __real_f. */
#ifndef SDL_STAND_IN_H
#define SDL_STAND_IN_H

#ifdef __cplusplus
#define SDL_STAND_IN_LINKAGE extern "C"
#else
#define SDL_STAND_IN_LINKAGE extern
#endif

#ifdef VANTRELLE_WRAPPED_SDL
#define SDL_STAND_IN(name) __wrap_##name
#define SDL_BEHIND(name) __real_##name
#define SDL_STAND_IN_FOR(name) SDL_STAND_IN_LINKAGE __typeof__(name) __wrap_##name, __real_##name
#else
#include <dlfcn.h>
#define SDL_STAND_IN(name) name
#define SDL_BEHIND(name)                                                                                             \
    __extension__({                                                                                                  \
        static __typeof__(&name) behind;                                                                             \
        if (!behind)                                                                                                 \
            behind = (__typeof__(&name))dlsym(RTLD_NEXT, #name);                                                     \
        behind;                                                                                                      \
    })
#define SDL_STAND_IN_FOR(name) SDL_STAND_IN_LINKAGE __typeof__(name) name
#endif

#endif
