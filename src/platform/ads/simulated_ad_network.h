#pragma once
// A local stand-in for the ad mediation SDK, for tests and headless runs. Readiness is kept per ad
// kind (one ad unit per kind, as the game uses them); a show uses the waiting ad up, as a real
// network does. Loads arrive with the kind's fill rate, drawn from a seeded source, after the
// configured latency; a shown rewarded ad ends as configured (granted, closed early, or failing to
// display). Every report waits in a queue and is delivered by Advance (the world's input step when
// the network is a world system), so none arrives inside the call that caused it.
//
// Every call is recorded so tests can see exactly what reached the network; the account key is a
// credential and is never recorded.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_network.h"
#include "platform/core/random.h"
#include "platform/core/world_system.h"

namespace dh {

class Trace;

enum class RewardedOutcome : unsigned char { Granted, ClosedEarly, DisplayFailed };

struct SimulatedAdConfig {
    // Chance in [0, 1] that a requested ad arrives: interstitial, rewarded, app-open, banner.
    std::array<float, 4> fillRate{1, 1, 1, 1};
    float loadLatency = 0.5f;  // seconds from a load request to its report
    float initLatency = 1.0f;  // seconds from Initialize to the initialised report
    RewardedOutcome rewarded = RewardedOutcome::Granted;
    UserGeography geography = UserGeography::Other;
    bool consentFlowFails = false;
};

class SimulatedAdNetwork : public AdNetwork, public WorldSystem {
  public:
    explicit SimulatedAdNetwork(uint64_t seed = 1, SimulatedAdConfig config = {})
        : config_(config), random_(seed) {}

    void SetHasUserConsent(bool consent) override;
    void SetSdkKey(std::string_view key) override;
    void SetInitializedHandler(std::function<void()> handler) override {
        onInitialized_ = std::move(handler);
    }
    void Initialize() override;
    bool IsAdReady(AdKind kind, std::string_view adUnitId) override;
    void LoadAd(AdKind kind, std::string_view adUnitId) override;
    void ShowAd(AdKind kind, std::string_view adUnitId) override;
    void SetReportHandler(AdReportSource source, AdReportHandler handler) override;
    void CreateBanner(std::string_view adUnitId, BannerPosition position) override;
    void SetBannerExtraParameter(std::string_view adUnitId, std::string_view key,
                                 std::string_view value) override;
    void SetBannerBackgroundColor(std::string_view adUnitId, Color color) override;
    void ShowBanner(std::string_view adUnitId) override;
    void HideBanner(std::string_view adUnitId) override;
    UserGeography userGeography() const override { return config_.geography; }
    void ShowConsentFlow(std::function<void(bool failed)> done) override;

    // Delivers, in order, the reports due within `seconds` more of the network's time. Reports
    // queued while delivering wait for a later call.
    void Advance(float seconds);
    void Input(World& world) override;

    void SetReady(AdKind kind, bool ready) { state(kind).ready = ready; }
    bool ready(AdKind kind) const { return state(kind).ready; }
    void SetFillRate(AdKind kind, float rate) { config_.fillRate[static_cast<size_t>(kind)] = rate; }
    SimulatedAdConfig& config() { return config_; }
    // A new ad of the kind was requested: it arrives (becomes ready) with the kind's fill rate,
    // drawn from the seeded source, so the same seed gives the same fills. Returns whether it did.
    bool Fill(AdKind kind);
    // Queues a report as if the network had sent it (tests drive rare branches this way).
    void Report(AdReportSource source, AdReportKind kind, std::string_view adUnitId, float after = 0);

    bool hasUserConsent() const { return consent_; }
    bool hasSdkKey() const { return !sdkKey_.empty(); }
    bool initialized() const { return initialized_; }
    bool bannerVisible(std::string_view adUnitId) const;
    size_t pendingReports() const { return queue_.size(); }
    // Every call in order, e.g. "IsAdReady(rewarded, rw-1)", "ShowAd(rewarded, rw-1)",
    // "ShowBanner(b-1)", "HideBanner(b-1)", "SetSdkKey()".
    const std::vector<std::string>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // Writes each call as {"type": "ad", "call": ..., "args": [...]} too; must outlive the network.
    void SetTrace(Trace* trace) { trace_ = trace; }

  private:
    struct KindState {
        bool ready = false;
    };
    struct Pending {
        double due;
        uint64_t order;
        std::function<void()> deliver;
    };
    KindState& state(AdKind kind) { return kinds_[static_cast<size_t>(kind)]; }
    const KindState& state(AdKind kind) const { return kinds_[static_cast<size_t>(kind)]; }
    void Note(std::string_view call, std::initializer_list<std::string_view> args);
    void Queue(float after, std::function<void()> deliver);
    bool Draw(float rate);

    SimulatedAdConfig config_;
    std::array<KindState, kAdKindCount> kinds_{};
    std::array<AdReportHandler, 4> handlers_{};
    std::function<void()> onInitialized_;
    std::vector<Pending> queue_;
    double now_ = 0;
    uint64_t nextOrder_ = 0;
    bool consent_ = false;
    bool initialized_ = false;
    std::string sdkKey_;
    std::vector<std::string> visibleBanners_;
    std::vector<std::string> calls_;
    Trace* trace_ = nullptr;
    Random random_;
};

}  // namespace dh
