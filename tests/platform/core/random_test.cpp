/*
 * Checks that Random repeats its sequence for a seed and keeps to the bounds of its float and
 * integer ranges.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/random.h"

namespace dh {
namespace {

TEST(RandomTest, SameSeedSameSequenceOtherSeedOther) {
    Random a(42), b(42), c(43);
    int same = 0;
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.NextU32();
        EXPECT_EQ(x, b.NextU32());
        same += x == c.NextU32();
    }
    // Unrelated 32-bit values hardly ever match, so this leaves room for chance.
    EXPECT_LT(same, 3);
}

TEST(RandomTest, FloatRangeReachesBothEndsAndIntRangeExcludesTheTop) {
    // Tested through raw bits, because random draws would rarely hit either end.
    EXPECT_EQ(Random::UnitFromBits(0), 0.0f);
    EXPECT_EQ(Random::UnitFromBits(0xFFFFFFFFu), 1.0f);
    Random r(7);
    for (int i = 0; i < 10000; ++i) {
        float v = r.Range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
    }
    std::set<int> ints;
    for (int i = 0; i < 1000; ++i) ints.insert(r.Range(2, 5));
    EXPECT_EQ(ints, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(r.Range(3, 3), 3);  // empty range
    // A top below the bottom also yields the bottom.
    EXPECT_EQ(r.Range(5, 1), 5);
    EXPECT_FLOAT_EQ(r.Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
}  // namespace dh
