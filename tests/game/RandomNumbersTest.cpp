// The game's own random numbers: the sequence glibc's srandom()/rand()
// gives for the same seed, whatever the C library, and fractions of 0 to 1.
#include <cstdlib>

#include <gtest/gtest.h>

#include "RandomNumbers.h"

namespace {

// Seeds at the edges of the seeding arithmetic: 0 (taken as 1), small
// ones, start tick counts of a real game, the signed boundary and the top.
const Uint32 seeds[] = {0, 1, 2, 999, 1000, 20241224, 2147483647u, 2147483648u, 4294967295u};

// glibc's own first three numbers for seed 1, as glibc has always given them.
TEST(RandomNumbersTest, SeedOneStartsAsGlibcsDoes)
{
    RandomNumbers random(1);
    EXPECT_EQ(random.next(), 1804289383);
    EXPECT_EQ(random.next(), 846930886);
    EXPECT_EQ(random.next(), 1681692777);
}

#ifdef __GLIBC__
TEST(RandomNumbersTest, EachSeedGivesGlibcsSequence)
{
    for (Uint32 seed : seeds) {
        SCOPED_TRACE(seed);
        srandom(seed);
        RandomNumbers random(seed);
        for (int drawn = 0; drawn < 20000; ++drawn)
            ASSERT_EQ(random.next(), rand()) << "number " << drawn;
    }
}
#endif

TEST(RandomNumbersTest, SeedingAgainStartsTheSequenceAgain)
{
    RandomNumbers random(1000);
    int first = random.next();
    for (int drawn = 0; drawn < 100; ++drawn)
        random.next();
    random.set_seed(1000);
    EXPECT_EQ(random.next(), first);
    random.set_seed(1001);
    EXPECT_NE(random.next(), first);
}

TEST(RandomNumbersTest, FractionsStayWithinZeroToOne)
{
    EXPECT_EQ(RandomNumbers::fraction_of(0), 0.0f);
    EXPECT_EQ(RandomNumbers::fraction_of(RandomNumbers::max), 1.0f);
    RandomNumbers random(20241224);
    for (int drawn = 0; drawn < 100000; ++drawn) {
        float fraction = random.next_fraction();
        ASSERT_GE(fraction, 0.0f);
        ASSERT_LE(fraction, 1.0f);
    }
}

} // namespace
