// The generator fails loudly and cleanly: one line on standard error, a
// non-zero exit, and no half-written file under a final name.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "Canvas.h"
#include "OutputFolder.h"
#include "TempFolder.h"

namespace {

struct GeneratorRun {
    int status;
    std::vector<std::string> error_lines;
};

// Runs the generator through the shell, which splits the arguments at spaces, and collects what it
// wrote to standard error. The status is the exit code, or -1 when the command did not exit
// normally.
GeneratorRun run_generator(const std::string& arguments)
{
    // The error text goes to a folder of its own, so it is not counted among the files the
    // generator left in its output folder.
    TempFolder error_folder;
    std::string errors = error_folder.path("errors.txt");
    std::string command = std::string(MAKE_ASSETS) + " " + arguments + " 2>" + errors;
    int raw = std::system(command.c_str());
    GeneratorRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, {}};
    if (std::FILE* file = std::fopen(errors.c_str(), "r")) {
        char line[1024];
        // fgets splits at newlines, so the number of entries is the number of lines as long as
        // each stays under 1024 characters.
        while (std::fgets(line, sizeof line, file))
            run.error_lines.push_back(line);
        std::fclose(file);
    }
    return run;
}

// Bad input: the arguments after the output folder's path, and a word of
// the one line the generator must print.
struct BadInput {
    // Joined straight onto the folder's path: an empty string keeps the existing folder, while
    // "/missing-folder" names one inside it that was not created.
    const char* after_folder;
    const char* font;
    const char* named_in_error;
};

class GeneratorFails : public ::testing::TestWithParam<BadInput> {};

TEST_P(GeneratorFails, WithOneLineNamingTheCauseAndNoFileLeftBehind)
{
    TempFolder out;
    GeneratorRun run = run_generator(out.path() + GetParam().after_folder + " " + GetParam().font);
    EXPECT_NE(run.status, 0);
    // Must be an ASSERT, because the next check indexes the first line.
    ASSERT_EQ(run.error_lines.size(), 1u);
    EXPECT_NE(run.error_lines[0].find(GetParam().named_in_error), std::string::npos) << run.error_lines[0];
    EXPECT_TRUE(out.files().empty());
}

INSTANTIATE_TEST_SUITE_P(
    BadInputs, GeneratorFails,
    ::testing::Values(BadInput{"", "/nowhere/no-such-font.ttf", "no-such-font.ttf"},
                      BadInput{"/missing-folder", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                               "missing-folder"}));

TEST(OutputFolder, AFailedWriteLeavesNeitherTheFileNorItsTemporary)
{
    TempFolder scratch;
    OutputFolder out(scratch.path());
    // The callback really writes a file before it reports its reason, so there is something on
    // disk for the failed save to clear away.
    EXPECT_THROW(out.save_with("half.bmp",
                               [](const std::string& temporary) {
                                   std::FILE* file = std::fopen(temporary.c_str(), "wb");
                                   std::fputs("half", file);
                                   std::fclose(file);
                                   return std::string("disk full");
                               }),
                 std::runtime_error);
    EXPECT_TRUE(scratch.files().empty());
    // The same OutputFolder must still work after the failure, and must leave the final name
    // alone.
    out.save_bytes("whole.dat", {1, 2, 3});
    EXPECT_EQ(scratch.files(), std::vector<std::string>{"whole.dat"});
}

// Visible pixels near a key are moved clear of it, also at 16 bits.
struct NearKey {
    Uint8 pixel[3];
    KeyColour key;
};

class KeptClearOfKey : public ::testing::TestWithParam<NearKey> {};

TEST_P(KeptClearOfKey, NoVisiblePixelTurnsIntoTheKeyAtSixteenBits)
{
    NearKey c = GetParam();
    Uint8 rgb[3] = {c.pixel[0], c.pixel[1], c.pixel[2]};
    keep_clear_of_key(rgb, c.key);
    // Compares the colours as 5-6-5 bits would hold them. Pixel 7, 3, 7 against a black key gives
    // 0, 0, 0 on both sides, so without the move it would become the key.
    bool same = (rgb[0] >> 3) == (c.key.r >> 3) && (rgb[1] >> 2) == (c.key.g >> 2) && (rgb[2] >> 3) == (c.key.b >> 3);
    EXPECT_FALSE(same);
}

// The pairs cover a pixel equal to its key and one that merely shares its 16-bit value: 250, 253,
// 249 shifts to 31, 63, 31, just as white does.
INSTANTIATE_TEST_SUITE_P(Keys, KeptClearOfKey,
                         ::testing::Values(NearKey{{0, 0, 0}, {0, 0, 0}}, NearKey{{7, 3, 7}, {0, 0, 0}},
                                           NearKey{{255, 255, 255}, {255, 255, 255}},
                                           NearKey{{250, 253, 249}, {255, 255, 255}},
                                           NearKey{{0, 0, 101}, {0, 0, 101}}, NearKey{{5, 2, 98}, {0, 0, 101}}));

TEST(KeptClearOfKeyAlone, ColoursAlreadyClearStayAsTheyAre)
{
    // Red 8 is the lowest that differs from a black key after the shift by 3 (8 >> 3 is 1), so
    // this pixel sits right at the border and must not move.
    Uint8 rgb[3] = {8, 0, 0};
    keep_clear_of_key(rgb, KeyColour{0, 0, 0});
    EXPECT_EQ(rgb[0], 8);
    EXPECT_EQ(rgb[1], 0);
    EXPECT_EQ(rgb[2], 0);
}

} // namespace
