// Where the handheld's button layer tells what changed: a button, by its
// number, pressed or let go of.
#ifndef BUTTON_CHANGES_H
#define BUTTON_CHANGES_H

#include <SDL.h>

class ButtonChanges {
public:
    virtual ~ButtonChanges() = default;
    virtual void button_changed(Uint8 button, bool held) = 0;
};

#endif
