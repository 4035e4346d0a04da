// A button word set by the test, read by the layer like the device's; it
// can also be made unreadable, like a device whose read fails.
#ifndef TEST_WORD_H
#define TEST_WORD_H

#include "ButtonWordSource.h"

class TestWord : public ButtonWordSource {
public:
    bool read(Uint32& read_word) override
    {
        if (readable)
            read_word = word;
        return readable;
    }

    Uint32 word = 0;
    bool readable = true;
};

#endif
