// Someone who looks at the game after each pass, from outside it: the
// attract mode's session (its pictures, its end) and tests.
#ifndef PASS_WATCHER_H
#define PASS_WATCHER_H

#include <SDL.h>

class PassWatcher {
public:
    virtual ~PassWatcher() = default;
    // After the pass at game time `now`.
    virtual void after_pass(Uint32 now) = 0;
};

#endif
