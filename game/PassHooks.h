// Something that takes part in every pass of the loop from outside the
// game, such as the attract mode's player.
#ifndef PASS_HOOKS_H
#define PASS_HOOKS_H

class PassHooks {
public:
    virtual ~PassHooks() = default;
    virtual void before_pass() = 0;
    virtual void after_pass() = 0;
};

#endif
