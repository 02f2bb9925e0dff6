#pragma once
// The simulator's --ads SETTINGS: how the simulated ad network behaves, as comma-separated
// KEY=VALUE pairs:
//   fill=R               fill rate in [0, 1] of every ad kind
//   fill.KIND=R          of one kind: interstitial, rewarded, app_open, banner
//   latency=S            seconds from a load request to its report
//   init=S               seconds from start-up to the initialised report
//   rewarded=OUTCOME     granted, closed (closed early) or failed (fails to display)
//   geo=GEOGRAPHY        gdpr, other or unknown (who sees the network's consent flow)

#include <string>
#include <string_view>

#include "platform/ads/simulated_ad_network.h"

namespace dh::sim {

// Applies SETTINGS on top of `config`. On failure returns false and sets a one-line error.
bool ParseAdsSettings(std::string_view settings, SimulatedAdConfig& config, std::string& error);

}  // namespace dh::sim
