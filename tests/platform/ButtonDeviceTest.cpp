// Our own reader of the handheld's button device: the buttons that changed
// since the word before, for every bit of the word, from a pipe and from a
// device file; a device without words changes nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ButtonDevice.h"
#include "ButtonPipe.h"
#include "TempFolder.h"

namespace {

// The shift is done on an unsigned 32-bit one, so number may run from 0 to 31; with a plain int,
// bit 31 would fall on the sign.
Uint32 bit(int number) { return Uint32(1) << number; }

TEST(ButtonDeviceTest, TellsTheButtonsThatChangedSinceTheWordBefore)
{
    struct Step {
        const char* name;
        bool written;
        Uint32 word;
        Uint32 changed;
    };
    // The steps build on each other, so their order matters: changed is the word XORed with the
    // last word that was read. Going from 1, 5, 12 to 5, 19, 31 leaves 5 out and gives 1, 12, 19,
    // 31. The step without a word must not count as all buttons let go, or the step after it would
    // report 0 and 18 again.
    const Step steps[] = {
        {"nothing held, as when opened", true, 0, 0},
        {"three pressed together", true, bit(1) | bit(5) | bit(12), bit(1) | bit(5) | bit(12)},
        {"the same word", true, bit(1) | bit(5) | bit(12), 0},
        {"releases and presses mixed", true, bit(5) | bit(19) | bit(31), bit(1) | bit(12) | bit(19) | bit(31)},
        {"the lowest and highest buttons", true, bit(0) | bit(18), bit(0) | bit(5) | bit(18) | bit(19) | bit(31)},
        {"no word to read", false, 0, 0},
        {"the word before the failed read", true, bit(0) | bit(18), 0},
        {"every bit", true, 0xffffffffu, ~(bit(0) | bit(18))},
        {"all let go", true, 0, 0xffffffffu},
    };
    ButtonPipe pipe;
    ButtonDevice device;
    ASSERT_TRUE(device.open(pipe.path.c_str()));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.written)
            pipe.push(step.word);
        // A pattern that no step's word equals, so a read that finds no word can be seen to leave
        // held alone.
        Uint32 held = 0x5a5a5a5au;
        EXPECT_EQ(device.read_changes(held), step.changed);
        EXPECT_EQ(held, step.written ? step.word : 0x5a5a5a5au);
    }
}

std::string as_bytes(const std::vector<Uint32>& words)
{
    // The words go out in the machine's own byte order; the explicit length keeps their zero
    // bytes, where a plain C string would end.
    return std::string(reinterpret_cast<const char*>(words.data()), words.size() * sizeof(Uint32));
}

TEST(ButtonDeviceTest, ADeviceFileGivesItsWordsInTurnAndNothingAfter)
{
    // The last word is cut short: it is no word at all.
    TempFolder folder;
    // Four words make 16 bytes; the cut at 14 leaves three whole words and two bytes of the
    // fourth.
    std::string file = folder.write("buttons", as_bytes({bit(1), bit(1) | bit(12), bit(12) | bit(20), 0}).substr(0, 14));
    ButtonDevice device;
    ASSERT_TRUE(device.open(file.c_str()));
    const Uint32 per_read[] = {bit(1), bit(12), bit(1) | bit(20), 0, 0};
    for (Uint32 expected : per_read) {
        // Starting from 0 each time shows that the device remembers the word before by itself: the
        // second read gives only bit 12, though bit 1 is also in its word.
        Uint32 held = 0;
        EXPECT_EQ(device.read_changes(held), expected);
    }
}

TEST(ButtonDeviceTest, ADeviceWithoutWordsChangesNothingAndIsNoError)
{
    TempFolder folder;
    std::string empty = folder.write("buttons", "");
    struct Case {
        const char* name;
        std::string path;
        bool opens;
    };
    // A folder can be opened for reading, but reading bytes from it fails; the empty file is at
    // its end from the start.
    const Case cases[] = {{"missing", "/nonexistent/vantrelle-buttons", false},
                          {"a folder", "/", true},
                          {"an empty file", empty, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonDevice device;
        EXPECT_EQ(device.open(c.path.c_str()), c.opens);
        EXPECT_EQ(device.is_open(), c.opens);
        for (int pass = 0; pass < 3; ++pass) {
            Uint32 held = 0x5a5a5a5au;
            EXPECT_EQ(device.read_changes(held), 0u);
            EXPECT_EQ(held, 0x5a5a5a5au);
        }
    }
}

// A device never opened reads as none.
TEST(ButtonDeviceTest, NoDeviceUntilOneIsOpened)
{
    ButtonDevice device;
    EXPECT_FALSE(device.is_open());
    // Not zero, so that a read which cleared held would show.
    Uint32 held = 7;
    EXPECT_EQ(device.read_changes(held), 0u);
    EXPECT_EQ(held, 7u);
}

} // namespace
