// Where the handheld's button word comes from: one 32-bit word per read, in
// which bit i is 1 while button i is held.
#ifndef BUTTON_WORD_SOURCE_H
#define BUTTON_WORD_SOURCE_H

#include <SDL.h>

class ButtonWordSource {
public:
    virtual ~ButtonWordSource() = default;
    // Answers false, leaving `word` alone, when no word could be read.
    virtual bool read(Uint32& word) = 0;
};

#endif
