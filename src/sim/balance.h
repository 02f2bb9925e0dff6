#pragma once
// Balance runs: every level played many times by the bot, each battle in a world of its own on
// its own seed, spread over the machine's cores, and the figures a designer tunes by (per level
// the win rate and the median battle length) as a table and as an SVG chart.

#include <cstdint>
#include <string>
#include <vector>

namespace dh::sim {

struct BattleResult {
    int level = 0;  // index, 0 for the first level
    uint64_t seed = 0;
    bool won = false;
    bool ended = false;  // false: still undecided when the time ran out (counted as not won)
    double seconds = 0;  // unscaled seconds from the scene's first frame to the battle's end
    int64_t frames = 0;
};

// One battle of level `level` (index), fresh saves, the bot playing, until it is won or lost or
// `maxSeconds` have passed. Throws AssetError on bad data.
BattleResult PlayBattle(const std::string& assetsDir, int level, uint64_t seed, double maxSeconds = 600,
                        double dt = 1.0 / 60.0);

// How many levels the campaign in `assetsDir` has.
int LevelCount(const std::string& assetsDir);

struct LevelFigures {
    int level = 0;  // index
    int runs = 0;
    int wins = 0;
    double medianSeconds = 0;  // over every run, won or lost
    double winRate() const { return runs ? static_cast<double>(wins) / runs : 0; }
};

struct BalanceRequest {
    std::string assetsDir;
    int runs = 20;  // battles per level, on seeds firstSeed .. firstSeed + runs - 1
    uint64_t firstSeed = 1;
    int firstLevel = 0;    // indices, inclusive
    int lastLevel = -1;    // -1: the campaign's last
    unsigned threads = 0;  // 0: one per core
    double maxSeconds = 600;
};

struct BalanceReport {
    std::vector<LevelFigures> levels;
    std::vector<BattleResult> battles;  // level by level, seed by seed
    double wallSeconds = 0;
    double simulatedSeconds = 0;
};

// Every battle in its own world, one world per thread at a time. The figures do not depend on
// the number of threads.
BalanceReport RunBalance(const BalanceRequest& request);

// A Markdown table: level, wins of runs, win rate, median length.
std::string BalanceTable(const BalanceReport& report);
// An SVG chart of both figures per level: win rate as bars, median length as a line.
std::string BalanceChart(const BalanceReport& report);

double Median(std::vector<double> values);

}  // namespace dh::sim
