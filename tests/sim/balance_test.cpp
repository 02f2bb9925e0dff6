// Balance runs: the figures per level, and that spreading the battles over threads changes
// nothing (each battle has a world of its own; nothing is shared between them).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/balance.h"

#ifndef DUELHALL_SOURCE_DIR
// Fallback when the build does not define it: the asset path then starts from the working
// directory.
#define DUELHALL_SOURCE_DIR "."
#endif

namespace dh::sim {
namespace {

// The inputs are unsorted on purpose: {9, 1, 5} orders to 1, 5, 9 and gives 5, and {8, 2, 6, 4}
// averages its middle pair, (4 + 6) / 2 = 5. An empty list gives 0.
TEST(BalanceTest, MedianOfOddEvenAndNoValues) {
    const struct {
        std::vector<double> values;
        double median;
    } cases[] = {{{}, 0}, {{4}, 4}, {{9, 1, 5}, 5}, {{8, 2, 6, 4}, 5}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Median(c.values), c.median) << c.values.size() << " values";
}

TEST(BalanceTest, SameBattlesOnOneThreadOrMany) {
    BalanceRequest request;
    request.assetsDir = DUELHALL_SOURCE_DIR "/assets";
    request.runs = 3;
    request.firstLevel = 0;
    request.lastLevel = 1;
    request.threads = 1;
    const BalanceReport alone = RunBalance(request);
    request.threads = 4;
    const BalanceReport shared = RunBalance(request);

    // Both end levels count, so 2 levels of 3 runs make 6 battles.
    ASSERT_EQ(alone.battles.size(), 6u);
    ASSERT_EQ(shared.battles.size(), alone.battles.size());
    for (size_t i = 0; i < alone.battles.size(); ++i) {
        const BattleResult &a = alone.battles[i], &b = shared.battles[i];
        // Results are grouped by level with seeds starting again at 1, whichever thread ran them:
        // i = 4 is level 4 / 3 = 1 with seed 1 + 4 % 3 = 2.
        EXPECT_EQ(a.level, static_cast<int>(i / 3));
        EXPECT_EQ(a.seed, 1 + i % 3);
        EXPECT_TRUE(a.ended);
        EXPECT_EQ(a.won, b.won) << i;
        EXPECT_EQ(a.frames, b.frames) << i;
    }
    ASSERT_EQ(alone.levels.size(), 2u);
    EXPECT_EQ(alone.levels[1].level, 1);
    EXPECT_EQ(alone.levels[1].runs, 3);

    const std::string table = BalanceTable(alone), chart = BalanceChart(alone);
    EXPECT_NE(table.find("| 2 | "), std::string::npos) << table;
    EXPECT_EQ(chart.rfind("<svg", 0), 0u);
    EXPECT_NE(chart.find("</svg>"), std::string::npos);
}

}  // namespace
}  // namespace dh::sim
