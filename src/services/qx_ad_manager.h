#pragma once
// The ads manager: the ad operations the game calls. Every operation is safe at any moment and
// does nothing until the ad SDK is attached and has reported it is initialised (sdkLoaded); the
// service start-up attaches the SDK, copies the settings and sets sdkLoaded.
// Fields are public, in declared order, because the service start-up and the SDK's reports
// write them.

#include <functional>
#include <string>

#include "platform/ads/ad_network.h"
#include "platform/ads/banner_position.h"
#include "platform/core/component.h"
#include "platform/core/single_instance.h"
#include "services/local_clock.h"
#include "services/qx_ad_settings.h"

namespace dh {

class QXAdManager : public Component, public SingleInstance<QXAdManager> {
  public:
    using RewardReceiveCallback = std::function<void(bool)>;

    // Without a clock, "now" is the world's clock read as a date (see local_clock.h).
    explicit QXAdManager(LocalClock clock = {}) : clock_(std::move(clock)) {}

    void Awake() override;

    bool sdkLoaded = false;
    std::string bannerAdUnitId;
    BannerPosition bannerPosition = BannerPosition::TopLeft;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string appOpenAdUnitId;
    int interRetryAttempts = 0;
    int rewardedRetryAttempts = 0;
    bool enableAds = false;
    // Each is the kind's switch AND a non-empty ad-unit id.
    bool enableBannerAds = false;
    bool enableInterstitialAds = false;
    bool enableRewardedAds = false;
    bool enableAppOpenAds = false;
    // The result callback of the one rewarded request in flight, if any.
    RewardReceiveCallback OnRewarded;
    // When the last interstitial or rewarded ad was shown; the moment of creation until then.
    LocalTime lastAdTime{};
    // True once the banner has loaded; never goes back.
    bool IsBannerLoaded = false;

    // Shows an interstitial if one is ready. Returns at once; the game goes on under the ad.
    void ShowInterstitialAd();
    // Shows a rewarded ad. The callback is called at most once: true when the reward was granted.
    // When no ad is ready it runs with false before this returns; a later request replaces a
    // callback still waiting, which then never runs. Refused requests never call it.
    void ShowRewardedAd(RewardReceiveCallback callback);
    bool CanShowRewardedAd() const;
    // Shows the banner if it has loaded.
    void ShowBannerAd();
    // Shows the banner now, or from the first frame on which it has loaded.
    void ShowBannerAdWhenAvailable();
    // Hides the banner; a banner still waiting to load appears anyway once it loads.
    void HideBannerAd();
    // The common guard: ads on, the kind's switch on, and an attached SDK that is initialised.
    bool AllowedToShowAd(bool valueToCheck) const;
    // Hands a rewarded result to the waiting callback, if any, and clears it.
    void SendRewardStatus(bool status);

    // Copies ad-unit ids, banner position, retry seeds and the master switch; each kind's switch
    // becomes its setting AND a non-empty id.
    void ApplySettings(const QXAdSettings& settings);
    // The SDK the operations talk to, or null; it must outlive the manager or be detached.
    void AttachNetwork(AdNetwork* network) { network_ = network; }
    AdNetwork* network() const { return network_; }
    LocalTime Now() const;

  private:
    Routine ShowBannerWhenLoaded();

    LocalClock clock_;
    AdNetwork* network_ = nullptr;
};

}  // namespace dh
