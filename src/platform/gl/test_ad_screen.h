#pragma once
// The simulated network's full-screen ads as a player of the desktop or browser game sees them: a
// screen over everything, plainly labelled as a test ad, that stays until its close button is
// pressed. A rewarded one counts down first and grants only when the countdown has run out (and
// the network would grant it); closing it earlier forgoes the reward.
//
// It stands between the services and the network: every call goes through, but the network's own
// "reward received" and "hidden" reports for the ad on screen are held back, and this screen sends
// them when the countdown ends and when the player closes it. Its reports, like the network's,
// arrive in a later frame (its input step), never inside the call that caused them.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_network.h"
#include "platform/core/ref.h"
#include "platform/core/world_system.h"

namespace dh {
class Button;
class Image;
class TextLabel;
class World;
}  // namespace dh

namespace dh::gl {

class TestAdScreen final : public AdNetwork, public WorldSystem {
public:
    static constexpr const char* kCanvasName = "Test Ad Canvas";
    static constexpr const char* kCloseButtonName = "Close Button";

    // `network` must outlive this; `rewardSeconds` is the rewarded ad's countdown.
    TestAdScreen(World& world, AdNetwork& network, float rewardSeconds = 5);

    void SetHasUserConsent(bool consent) override { network_.SetHasUserConsent(consent); }
    void SetSdkKey(std::string_view key) override { network_.SetSdkKey(key); }
    void SetInitializedHandler(std::function<void()> handler) override { network_.SetInitializedHandler(std::move(handler)); }
    void Initialize() override { network_.Initialize(); }
    bool IsAdReady(AdKind kind, std::string_view adUnitId) override { return network_.IsAdReady(kind, adUnitId); }
    void LoadAd(AdKind kind, std::string_view adUnitId) override { network_.LoadAd(kind, adUnitId); }
    void ShowAd(AdKind kind, std::string_view adUnitId) override;
    void SetReportHandler(AdReportSource source, AdReportHandler handler) override;
    void CreateBanner(std::string_view adUnitId, BannerPosition position) override { network_.CreateBanner(adUnitId, position); }
    void SetBannerExtraParameter(std::string_view adUnitId, std::string_view key, std::string_view value) override {
        network_.SetBannerExtraParameter(adUnitId, key, value);
    }
    void SetBannerBackgroundColor(std::string_view adUnitId, Color color) override {
        network_.SetBannerBackgroundColor(adUnitId, color);
    }
    void ShowBanner(std::string_view adUnitId) override { network_.ShowBanner(adUnitId); }
    void HideBanner(std::string_view adUnitId) override { network_.HideBanner(adUnitId); }
    UserGeography userGeography() const override { return network_.userGeography(); }
    void ShowConsentFlow(std::function<void(bool failed)> done) override { network_.ShowConsentFlow(std::move(done)); }

    // Counts down and sends the reports this screen owes (the world's input step).
    void Input(World& world) override;

    bool open() const { return shown_.has_value(); }
    // Seconds the rewarded ad still runs before it grants; 0 once it has, or for other kinds.
    float secondsLeft() const { return secondsLeft_; }
    // What the close button does: the ad goes away and the network's "hidden" report follows.
    void Close();

private:
    struct Shown {
        AdKind kind;
        std::string adUnitId;
    };
    struct Outgoing {
        AdReportSource source;
        AdReportKind kind;
        std::string adUnitId;
    };
    void OnNetworkReport(AdReportSource source, const AdReport& report);
    void Open();
    void ShowCountdown();
    void Send(AdReportKind kind);

    World& world_;
    AdNetwork& network_;
    float rewardSeconds_;
    std::array<AdReportHandler, 4> handlers_{};
    std::optional<Shown> requested_, shown_;
    float secondsLeft_ = 0;
    double openedAt_ = 0;
    bool networkGrants_ = false, rewardSent_ = false;
    int countdownShown_ = -1;
    std::vector<Outgoing> outgoing_, sending_;
    ObjectRef canvas_;
    Ref<TextLabel> countdown_;
    Ref<Image> countdownBar_;  // fills as the rewarded ad's countdown runs
};

}  // namespace dh::gl
