#pragma once
// What a person wants to know about a run, gathered from its trace records as they happen:
// scenes visited, battles won and lost (by level number as a player counts them, from 1), waves
// cleared and coins banked into the saved balance.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/trace.h"

namespace dh::sim {

class RunTally {
  public:
    void Observe(const Trace::Record& record);
    // Coins count from here on, from this saved balance (presets are not earnings).
    void StartCountingCoins(int32_t balance);

    const std::vector<std::string>& scenes() const { return scenes_; }
    const std::vector<int>& battlesWon() const { return won_; }
    const std::vector<int>& battlesLost() const { return lost_; }
    int wavesCleared() const { return waves_; }
    int64_t coinsBanked() const { return coinsBanked_; }

  private:
    std::vector<std::string> scenes_;
    std::vector<int> won_, lost_;
    int waves_ = 0;
    bool countingCoins_ = false;
    int32_t balance_ = 0;
    int64_t coinsBanked_ = 0;
};

}  // namespace dh::sim
