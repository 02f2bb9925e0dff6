#pragma once
// The ads manager: the ad operations the game calls, and the ad SDK's life cycle. Every operation
// is safe at any moment and does nothing until the ad SDK has reported it is initialised
// (sdkLoaded). When the services start (InitializeServices) it hands the stored consent and the
// account key to the SDK and starts it; once initialised it creates the banner, loads the
// full-screen ads a second later, retries failed loads with a back-off of 2 to 64 s, and on a
// return to the foreground after the cooldown shows an app-open ad behind a 5 s splash.
// Fields are public, in declared order, because the service start-up and the SDK's reports
// write them.

#include <functional>
#include <string>

#include "platform/ads/ad_network.h"
#include "platform/ads/ad_report.h"
#include "platform/ads/banner_position.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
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
    void Start() override;
    void OnApplicationPause(bool paused) override;
    const OperationTable* Operations() const override;

    // Stored consent key, 1 = consent (read with the default 0 here).
    static constexpr const char* kConsentKey = "HAS_CONSENT";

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
    // Raised as an interstitial, rewarded or app-open ad is handed to the SDK to cover the
    // screen, so the game can stop what the player would miss under it.
    Event fullScreenAdShown;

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

    // --- life cycle ---
    // InitializeServices: starts the SDK if ads are on in the settings; otherwise nothing at all.
    void InitializeAdNetworks();
    void InitializeAdSdk();
    // Copies the settings asset's ad part (ApplySettings with the live asset).
    void LoadSettings();
    // Each asks the SDK for one ad of its kind, once the SDK is initialised.
    void LoadInterstitialAd();
    void LoadRewardedAd();
    void LoadAppOpenAd();
    // One attempt to show an app-open ad: a 5 s splash, then the ad a second later.
    void StartAppOpenAd();
    Routine SetAppOpenAdVisible(float waitTime);
    void OnAppOpenDismissedEvent(const AdReport& report);
    // Seconds until the kind's next load after a failed one; n is the counter after the increment.
    static float RetryDelay(int n);

    // Copies ad-unit ids, banner position, retry seeds and the master switch; each kind's switch
    // becomes its setting AND a non-empty id.
    void ApplySettings(const QXAdSettings& settings);
    // The SDK the operations talk to, or null; it must outlive the manager or be detached.
    void AttachNetwork(AdNetwork* network) { network_ = network; }
    AdNetwork* network() const { return network_; }
    LocalTime Now() const;

  private:
    Routine ShowBannerWhenLoaded();
    Routine LoadAdsWithDelay();
    void OnSdkInitialized();
    void OnBannerReport(const AdReport& report);
    void OnInterstitialReport(const AdReport& report);
    void OnRewardedReport(const AdReport& report);

    LocalClock clock_;
    AdNetwork* network_ = nullptr;
};

}  // namespace dh
