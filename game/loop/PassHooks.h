// Something that takes part in every pass of the loop from outside the
// game, such as the attract mode's player; it is told the pass's game time.
#ifndef PASS_HOOKS_H
#define PASS_HOOKS_H

#include <SDL.h>

class PassHooks {
public:
    virtual ~PassHooks() = default;
    virtual void before_pass(Uint32 now) = 0;
    virtual void after_pass(Uint32 now) = 0;
};

#endif
