#pragma once
// A local stand-in for the ad mediation SDK, for tests and headless runs. Readiness is set per ad
// kind (one ad unit per kind, as the game uses them); a show uses the waiting ad up, as a real
// network does. Every call is recorded so tests can see exactly what reached the network.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_network.h"
#include "platform/core/random.h"

namespace dh {

class SimulatedAdNetwork : public AdNetwork {
  public:
    explicit SimulatedAdNetwork(uint64_t seed = 1) : random_(seed) {}

    bool IsAdReady(AdKind kind, std::string_view adUnitId) override;
    void ShowAd(AdKind kind, std::string_view adUnitId) override;
    void ShowBanner(std::string_view adUnitId) override;
    void HideBanner(std::string_view adUnitId) override;

    void SetReady(AdKind kind, bool ready) { state(kind).ready = ready; }
    bool ready(AdKind kind) const { return state(kind).ready; }
    // Chance in [0, 1] that a requested ad arrives; 1 until set.
    void SetFillRate(AdKind kind, float rate) { state(kind).fillRate = rate; }
    // A new ad of the kind was requested: it arrives (becomes ready) with the kind's fill rate,
    // drawn from the seeded source, so the same seed gives the same fills. Returns whether it did.
    bool Fill(AdKind kind);

    bool bannerVisible(std::string_view adUnitId) const;
    // Every call in order, e.g. "IsAdReady(rewarded, rw-1)", "ShowAd(rewarded, rw-1)",
    // "ShowBanner(b-1)", "HideBanner(b-1)".
    const std::vector<std::string>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

  private:
    struct KindState {
        bool ready = false;
        float fillRate = 1.0f;
    };
    KindState& state(AdKind kind) { return kinds_[static_cast<size_t>(kind)]; }
    const KindState& state(AdKind kind) const { return kinds_[static_cast<size_t>(kind)]; }
    void Note(std::string_view call, std::string_view kind, std::string_view adUnitId);

    std::array<KindState, kAdKindCount> kinds_{};
    std::vector<std::string> visibleBanners_;
    std::vector<std::string> calls_;
    Random random_;
};

}  // namespace dh
