/*
 * Keeps running totals of a run by watching its trace records one at a time. Battles take their
 * level number from the level flow at the moment the record arrives, so Observe has to be called
 * while that battle's level is still current.
 */
#include "sim/run_tally.h"

#include "battle/level_manager.h"
#include "economy/coin_manager.h"

namespace dh::sim {

namespace {

// The level being fought when a battle ends; 0 when no level flow runs.
int LevelNumberNow() {
    const LevelManager* levels = LevelManager::Instance();
    return levels ? levels->currentLevelIndex() + 1 : 0;
}

}  // namespace

void RunTally::StartCountingCoins(int32_t balance) {
    countingCoins_ = true;
    balance_ = balance;
}

void RunTally::Observe(const Trace::Record& record) {
    const auto type = record.find("type");
    if (type == record.end()) return;
    if (*type == "scene") {
        if (record.value("event", "") == "activated") scenes_.push_back(record.value("name", ""));
    } else if (*type == "event") {
        const std::string name = record.value("name", "");
        if (name == "OnBattleWon")
            won_.push_back(LevelNumberNow());
        else if (name == "OnBattleLost")
            lost_.push_back(LevelNumberNow());
        else if (name == "OnWaveEnded")
            ++waves_;
    } else if (*type == "prefs" && countingCoins_ && record.value("key", "") == kCoinsKey) {
        const auto value = record.find("value");
        // A record without an integer value counts as a balance of 0.
        const int32_t now = value != record.end() && value->is_number_integer() ? value->get<int32_t>() : 0;
        // Only rises are banked: from a balance of 100, saves of 130, 90 and 95 add 30, 0 and 5.
        // Widening to 64 bits first keeps the subtraction from overflowing.
        if (now > balance_) coinsBanked_ += int64_t{now} - balance_;
        balance_ = now;
    }
}

}  // namespace dh::sim
