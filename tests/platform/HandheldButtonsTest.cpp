// The button layer's changes: one per changed bit, in bit order, for every
// bit of the word, from a test word and from a device file.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <unistd.h>

#include "DeviceButtonSource.h"
#include "HandheldButtons.h"
#include "TempFolder.h"
#include "TestWord.h"

namespace {

// The two parts of a button event that the tests compare, kept apart from SDL's own event so that
// expected lists are short to write.
struct Pushed {
    Uint8 type;
    Uint8 button;
    bool operator==(const Pushed& other) const { return type == other.type && button == other.button; }
};

// Lets a failed comparison print the events by name. The button goes through int because a Uint8
// would be printed as a character.
std::ostream& operator<<(std::ostream& out, const Pushed& event)
{
    return out << (event.type == SDL_JOYBUTTONDOWN ? "down " : "up ") << int(event.button);
}

Pushed down(Uint8 button) { return {SDL_JOYBUTTONDOWN, button}; }
Pushed up(Uint8 button) { return {SDL_JOYBUTTONUP, button}; }
Uint32 bit(int number) { return Uint32(1) << number; }

// One event of the type for each of the 32 bits that the word does not hold.
std::vector<Pushed> every_bit_but(Uint8 type, Uint32 word)
{
    // Filled from bit 0 upwards, since the lists are compared in order. With bits 0 and 18 in the
    // word it holds 30 events, with an empty word all 32.
    std::vector<Pushed> events;
    for (int number = 0; number < 32; ++number)
        if (!(word & bit(number)))
            events.push_back({type, Uint8(number)});
    return events;
}

// What the button layer told, in order.
class ToldChanges : public ButtonChanges {
public:
    void button_changed(Uint8 button, bool held) override
    {
        // A held button is recorded as a press and one let go as a release, so both kinds stay in
        // one list in the order they were told.
        told.push_back({Uint8(held ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP), button});
    }

    // What was told since the last time this was asked.
    std::vector<Pushed> take()
    {
        std::vector<Pushed> taken;
        // The swap leaves told empty, so each check sees only the changes since the one before.
        taken.swap(told);
        return taken;
    }

private:
    std::vector<Pushed> told;
};

class HandheldButtonsTest : public ::testing::Test {
protected:
    ToldChanges changes;
};

TEST_F(HandheldButtonsTest, EachChangedBitGivesOneEventInBitOrder)
{
    struct Step {
        const char* name;
        bool readable;
        Uint32 word;
        std::vector<Pushed> events;
    };
    // Each step starts from the word the last readable step left. Order goes by bit number, not by
    // kind: from 5, 19, 31 to 0, 18 the releases of 5, 19 and 31 are mixed with the presses of 0
    // and 18.
    const Step steps[] = {
        {"nothing held, as when opened", true, 0, {}},
        {"three pressed together", true, bit(1) | bit(5) | bit(12), {down(1), down(5), down(12)}},
        {"the same word", true, bit(1) | bit(5) | bit(12), {}},
        {"releases and presses mixed", true, bit(5) | bit(19) | bit(31), {up(1), up(12), down(19), down(31)}},
        {"the lowest and highest buttons", true, bit(0) | bit(18), {down(0), up(5), down(18), up(19), up(31)}},
        {"a failed read", false, 0, {}},
        {"the word before the failed read", true, bit(0) | bit(18), {}},
        {"every bit", true, 0xffffffffu, every_bit_but(SDL_JOYBUTTONDOWN, bit(0) | bit(18))},
        {"all let go", true, 0, every_bit_but(SDL_JOYBUTTONUP, 0)},
    };
    TestWord source;
    // One layer serves all the steps, because it has to carry the word before from one poll to the
    // next.
    HandheldButtons buttons(source);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        source.readable = step.readable;
        // The word is set even when it can't be read. In the failed step it is 0, which would
        // release 0 and 18 if the layer used it.
        source.word = step.word;
        buttons.poll(changes);
        EXPECT_EQ(changes.take(), step.events);
    }
}

std::string as_bytes(const std::vector<Uint32>& words)
{
    return std::string(reinterpret_cast<const char*>(words.data()), words.size() * sizeof(Uint32));
}

TEST_F(HandheldButtonsTest, ADeviceFileGivesItsWordsInTurnAndNothingAfter)
{
    // The last word is cut short: it is no word at all.
    TempFolder folder;
    std::string file = folder.write("buttons", as_bytes({bit(1), bit(1) | bit(12), bit(12) | bit(20), 0}).substr(0, 14));
    DeviceButtonSource device(file.c_str());
    ASSERT_TRUE(device.is_open());
    HandheldButtons buttons(device);
    // The third word drops bit 1 and adds bit 20, so that one poll tells two changes. The fourth
    // poll meets the two leftover bytes and the fifth the end of the file; neither may release the
    // buttons still held, 12 and 20.
    const std::vector<Pushed> per_poll[] = {
        {down(1)}, {down(12)}, {up(1), down(20)}, {}, {}};
    for (const auto& expected : per_poll) {
        buttons.poll(changes);
        EXPECT_EQ(changes.take(), expected);
    }
}

TEST_F(HandheldButtonsTest, ADeviceWithoutWordsGivesNoEventsAndNoError)
{
    TempFolder folder;
    std::string empty = folder.write("buttons", "");
    struct Case {
        const char* name;
        std::string path;
        bool opens;
    };
    const Case cases[] = {{"missing", "/nonexistent/vantrelle-buttons", false},
                          {"a folder", "/", true},
                          {"an empty file", empty, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceButtonSource device(c.path.c_str());
        EXPECT_EQ(device.is_open(), c.opens);
        // The source is read directly first: it must say that there is no word and leave the
        // caller's value as it was.
        Uint32 word = 0x5a5a5a5au;
        EXPECT_FALSE(device.read(word));
        EXPECT_EQ(word, 0x5a5a5a5au);
        HandheldButtons buttons(device);
        // The changes are taken once after three polls, so an event from any of them would fail
        // the check.
        for (int pass = 0; pass < 3; ++pass)
            buttons.poll(changes);
        EXPECT_TRUE(changes.take().empty());
    }
}

} // namespace
