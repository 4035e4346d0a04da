// Two hooks taking part in every pass, the first before the second both
// before and after the pass: a player who presses, then the device layer
// that turns the presses into inputs for the same pass.
#ifndef PASS_HOOKS_PAIR_H
#define PASS_HOOKS_PAIR_H

#include "PassHooks.h"

class PassHooksPair : public PassHooks {
public:
    PassHooksPair(PassHooks& first, PassHooks& second) : first(first), second(second) {}

    void before_pass(Uint32 now) override
    {
        first.before_pass(now);
        second.before_pass(now);
    }
    void after_pass(Uint32 now) override
    {
        first.after_pass(now);
        second.after_pass(now);
    }

private:
    PassHooks& first;
    PassHooks& second;
};

#endif
