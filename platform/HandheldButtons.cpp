/*
 * Finds button changes by XOR of each word with the last one read successfully.
 */
#include "HandheldButtons.h"

HandheldButtons::HandheldButtons(ButtonWordSource& source) : source(source)
{
}

void HandheldButtons::poll(ButtonChanges& changes)
{
    Uint32 word = 0;
    if (!source.read(word))
        return;
    Uint32 changed = word ^ previous_word;
    for (Uint8 bit = 0; bit < 32; ++bit) {
        // The unsigned 1 keeps the shift to bit 31 well defined.
        Uint32 mask = Uint32(1) << bit;
        if (changed & mask)
            changes.button_changed(bit, (word & mask) != 0);
    }
    previous_word = word;
}
