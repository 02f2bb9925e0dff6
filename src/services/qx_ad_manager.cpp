/*
 * Drives ads from SDK start-up to the reward callback, mostly in answer to the SDK's reports.
 * InitializeServices leads to InitializeAdSdk, whose initialised handler sets sdkLoaded, creates
 * the banner and starts LoadAdsWithDelay; after that, interstitial and rewarded reports trigger
 * the next loads. The show methods pass the AllowedToShowAd gate, send a click event, and then a
 * show event or a failed one. lastAdTime, written at creation and by interstitial and rewarded
 * shows, decides when a return to the foreground may bring an app-open ad.
 */
#include "services/qx_ad_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/key_value_store.h"
#include "services/qx_analytics_manager.h"
#include "services/qx_event_manager.h"
#include "services/qx_sdk.h"
#include "services/service_platform.h"
#include "services/service_time.h"

namespace dh {

namespace {

QXAnalyticsManager* Analytics(const World& world) {
    return QXAnalyticsManager::Instance(world);
}

void ReportClick(const World& world, AnalyticsAdType type) {
    if (auto* a = Analytics(world)) a->SendAdClickEvent(type);
}
void ReportShow(const World& world, AnalyticsAdType type) {
    if (auto* a = Analytics(world)) a->SendShowAdEvent(type);
}
void ReportFailed(const World& world, AnalyticsAdType type) {
    if (auto* a = Analytics(world)) a->SendAdFailedEvent(type);
}

}  // namespace

void QXAdManager::Awake() {
    // Counts the cooldown from creation. Left at the default time point, the epoch, the gap would
    // be decades long and the first return to the foreground would pass the check.
    lastAdTime = Now();
    RegisterInstance(this);
}

void QXAdManager::Start() {
    // Only the registered instance subscribes; a second copy would start the SDK again on the same
    // event.
    if (Instance(world()) != this) return;
    if (auto* hub = QXEventManager::Instance(world()))
        hub->InitializeServices.AddListener(this, &QXAdManager::InitializeAdNetworks);
}

const OperationTable* QXAdManager::Operations() const {
    // Delayed retries pass a load method to Invoke by name, and these entries bind the names to
    // methods, so a rename has to be made in both places.
    static const OperationTable table{{"LoadInterstitialAd", Op<&QXAdManager::LoadInterstitialAd>},
                                      {"LoadRewardedAd", Op<&QXAdManager::LoadRewardedAd>},
                                      {"LoadAppOpenAd", Op<&QXAdManager::LoadAppOpenAd>}};
    return &table;
}

void QXAdManager::InitializeAdNetworks() {
    if (!Qarvex::QXSDK::Settings().enableAds) return;
    InitializeAdSdk();
}

void QXAdManager::InitializeAdSdk() {
    // A network set earlier through AttachNetwork is kept; the platform's is taken only when there
    // is none.
    if (network_ == nullptr)
        if (ServicePlatform* platform = ServicePlatform::Of(world())) network_ = platform->ads;
    if (network_ == nullptr) return;  // a host without an ad network runs without ads
    // Consent, handler and key are all in place before Initialize, so the SDK starts with the
    // stored choice and its report finds a handler even if it arrives during that call.
    network_->SetHasUserConsent(world().prefs().GetInt(kConsentKey, 0) == 1);
    LoadSettings();
    // Holds a ComponentRef instead of a bare this, so a report that comes after the manager is
    // gone resolves to null and is dropped.
    network_->SetInitializedHandler([self = ComponentRef(this)] {
        if (auto* m = static_cast<QXAdManager*>(self.Get())) m->OnSdkInitialized();
    });
    network_->SetSdkKey(Qarvex::QXSDK::Settings().AccountKey);
    network_->Initialize();
}

void QXAdManager::LoadSettings() {
    ApplySettings(Qarvex::QXSDK::Settings());
}

void QXAdManager::OnSdkInitialized() {
    world().log().Info("QXSDK: ad SDK loaded");
    sdkLoaded = true;
    if (enableBannerAds) {
        network_->CreateBanner(bannerAdUnitId, bannerPosition);
        network_->SetBannerExtraParameter(bannerAdUnitId, "adaptive_banner", "true");
        network_->SetBannerBackgroundColor(bannerAdUnitId, Color{1, 1, 1, 0});
        network_->SetReportHandler(AdReportSource::Banner, [self = ComponentRef(this)](const AdReport& r) {
            if (auto* m = static_cast<QXAdManager*>(self.Get())) m->OnBannerReport(r);
        });
    }
    StartRoutine(LoadAdsWithDelay());
    if (auto* hub = QXEventManager::Instance(world())) hub->AdNetworkLoaded.Invoke();
}

// Adds up frame deltas until they reach one second, so the wait ends on a frame boundary: with
// deltas of 0.4 the sums are 0.4, 0.8 and 1.2, and loading begins after the third frame.
Routine QXAdManager::LoadAdsWithDelay() {
    for (float waited = 0; waited < 1.0f;) {
        co_await NextFrame{};
        waited += ServiceDeltaTime(world().time());
    }
    // Wraps a member function as a report handler. The inner lambda copies self and op, so it
    // stays valid after this coroutine has finished.
    auto handler = [self = ComponentRef(this)](void (QXAdManager::*op)(const AdReport&)) {
        return [self, op](const AdReport& r) {
            if (auto* m = static_cast<QXAdManager*>(self.Get())) (m->*op)(r);
        };
    };
    if (enableInterstitialAds) {
        // The handler goes in before the first load, so the outcome of that load is already
        // handled.
        network_->SetReportHandler(AdReportSource::Interstitial, handler(&QXAdManager::OnInterstitialReport));
        LoadInterstitialAd();
    }
    if (enableRewardedAds) {
        network_->SetReportHandler(AdReportSource::Rewarded, handler(&QXAdManager::OnRewardedReport));
        LoadRewardedAd();
    }
    if (enableAppOpenAds) {
        // Only the closing of an app-open ad is handled.
        network_->SetReportHandler(AdReportSource::AppOpen, [self = ComponentRef(this)](const AdReport& r) {
            auto* m = static_cast<QXAdManager*>(self.Get());
            if (m && r.kind == AdReportKind::Hidden) m->OnAppOpenDismissedEvent(r);
        });
        LoadAppOpenAd();
    }
}

void QXAdManager::LoadInterstitialAd() {
    if (sdkLoaded && network_) network_->LoadAd(AdKind::Interstitial, interstitialAdUnitId);
}

void QXAdManager::LoadRewardedAd() {
    if (sdkLoaded && network_) network_->LoadAd(AdKind::Rewarded, rewardedAdUnitId);
}

void QXAdManager::LoadAppOpenAd() {
    if (sdkLoaded && network_) network_->LoadAd(AdKind::AppOpen, appOpenAdUnitId);
}

float QXAdManager::RetryDelay(int n) {
    // Doubles with each step up to a ceiling: n = 1 gives 2 s, n = 3 gives 8 s, and 6 or more
    // gives 64 s. The counters start from the settings, so with the default of 10 the first
    // failure passes 11 and waits 64 s; the short steps apply once a successful load has set the
    // counter to 0.
    return static_cast<float>(std::pow(2.0, std::min(6, n)));
}

void QXAdManager::OnBannerReport(const AdReport& report) {
    if (report.kind == AdReportKind::Loaded) {
        // Set before ShowBannerAd is called, since that method reports a failure and returns while
        // the flag is false.
        IsBannerLoaded = true;
        if (Qarvex::QXSDK::Settings().showBannerAdAtStart) ShowBannerAd();
        world().log().Info("QXSDK: banner loaded");
    } else if (report.kind == AdReportKind::LoadFailed) {
        world().log().Info("QXSDK: banner failed to load");
    }
}

void QXAdManager::OnInterstitialReport(const AdReport& report) {
    switch (report.kind) {
        case AdReportKind::Loaded:
            interRetryAttempts = 0;
            break;
        case AdReportKind::LoadFailed:
            Invoke("LoadInterstitialAd", RetryDelay(++interRetryAttempts));
            break;
        case AdReportKind::DisplayFailed:
        case AdReportKind::Hidden:
            // The ad is spent or could not be shown, so a replacement is requested at once,
            // without the back-off used for failed loads.
            LoadInterstitialAd();
            break;
        default:
            break;
    }
}

void QXAdManager::OnRewardedReport(const AdReport& report) {
    switch (report.kind) {
        case AdReportKind::Loaded:
            rewardedRetryAttempts = 0;
            break;
        case AdReportKind::LoadFailed:
            Invoke("LoadRewardedAd", RetryDelay(++rewardedRetryAttempts));
            break;
        case AdReportKind::DisplayFailed:
        case AdReportKind::Hidden:
            LoadRewardedAd();
            // If the reward was reported first, SendRewardStatus has already emptied OnRewarded
            // and this false reaches nobody. Otherwise it tells the caller that the ad ended
            // without a reward.
            SendRewardStatus(false);
            break;
        case AdReportKind::RewardReceived:
            if (auto* a = Analytics(world())) a->SendAdRewardedGrantedEvent();
            SendRewardStatus(true);
            break;
        default:
            break;
    }
}

void QXAdManager::OnApplicationPause(bool paused) {
    if (paused || Instance(world()) != this) return;
    const std::chrono::duration<double> since = Now() - lastAdTime;
    // The comparison is strict: with a cooldown of 30, a gap of exactly 30 s shows nothing, while
    // 31 s goes on to StartAppOpenAd.
    if (since.count() > Qarvex::QXSDK::Settings().appOpenCooldown) StartAppOpenAd();
}

void QXAdManager::StartAppOpenAd() {
    if (!AllowedToShowAd(enableAppOpenAds)) return;
    // App-open ads are reported as OfferWall, the type that getAdUnitID maps to AppOpenID.
    ReportClick(world(), AnalyticsAdType::OfferWall);
    if (network_->IsAdReady(AdKind::AppOpen, appOpenAdUnitId)) {
        if (auto* hub = QXEventManager::Instance(world())) hub->ShowSplashScreenForInterval.Invoke(5.0f);
        StartRoutine(SetAppOpenAdVisible(1.0f));
        return;
    }
    ReportFailed(world(), AnalyticsAdType::OfferWall);
    // App-open loads have no timed retry, so this request makes up for a failed one. The ad it
    // brings can serve a later return to the foreground.
    LoadAppOpenAd();
}

Routine QXAdManager::SetAppOpenAdVisible(float waitTime) {
    for (float waited = 0; waited < waitTime;) {
        co_await NextFrame{};
        waited += ServiceDeltaTime(world().time());
    }
    // Checked again because the network may have been detached during the wait.
    if (!sdkLoaded || network_ == nullptr) co_return;
    ReportShow(world(), AnalyticsAdType::OfferWall);
    fullScreenAdShown.Invoke();
    network_->ShowAd(AdKind::AppOpen, appOpenAdUnitId);
}

void QXAdManager::OnAppOpenDismissedEvent(const AdReport& /*report*/) {
    LoadAppOpenAd();
}

LocalTime QXAdManager::Now() const {
    return clock_ ? clock_() : WorldLocalTime(world());
}

bool QXAdManager::AllowedToShowAd(bool valueToCheck) const {
    // Without an attached SDK there is nothing to show on, whatever the flags say.
    return enableAds && valueToCheck && sdkLoaded && network_ != nullptr;
}

void QXAdManager::ShowInterstitialAd() {
    if (!AllowedToShowAd(enableInterstitialAds)) return;
    ReportClick(world(), AnalyticsAdType::Interstitial);
    if (!network_->IsAdReady(AdKind::Interstitial, interstitialAdUnitId)) {
        ReportFailed(world(), AnalyticsAdType::Interstitial);
        return;
    }
    // Written only once an ad is known to be ready, so a request that finds none does not restart
    // the app-open cooldown.
    lastAdTime = Now();
    ReportShow(world(), AnalyticsAdType::Interstitial);
    fullScreenAdShown.Invoke();
    network_->ShowAd(AdKind::Interstitial, interstitialAdUnitId);
}

void QXAdManager::ShowRewardedAd(RewardReceiveCallback callback) {
    if (!AllowedToShowAd(enableRewardedAds)) {
        // Only a callback still waiting from an earlier request hears this; the new one is dropped.
        SendRewardStatus(false);
        return;
    }
    ReportClick(world(), AnalyticsAdType::RewardedVideo);
    // Stored before the readiness check so that both outcomes go through SendRewardStatus: at once
    // with false when no ad is ready, or later from OnRewardedReport.
    OnRewarded = std::move(callback);
    if (network_->IsAdReady(AdKind::Rewarded, rewardedAdUnitId)) {
        lastAdTime = Now();
        ReportShow(world(), AnalyticsAdType::RewardedVideo);
        fullScreenAdShown.Invoke();
        network_->ShowAd(AdKind::Rewarded, rewardedAdUnitId);
        return;  // the result comes with the SDK's reports
    }
    ReportFailed(world(), AnalyticsAdType::RewardedVideo);
    SendRewardStatus(false);
}

void QXAdManager::SendRewardStatus(bool status) {
    // Taken out before the call: calling a std::function that the call itself replaces is
    // undefined, and a request started from inside the callback must keep its own callback.
    RewardReceiveCallback callback = std::exchange(OnRewarded, nullptr);
    if (callback) callback(status);
}

bool QXAdManager::CanShowRewardedAd() const {
    if (!enableAds || !enableRewardedAds || network_ == nullptr) return false;
    return network_->IsAdReady(AdKind::Rewarded, rewardedAdUnitId);
}

void QXAdManager::ShowBannerAd() {
    if (!AllowedToShowAd(enableBannerAds)) return;
    ReportClick(world(), AnalyticsAdType::Banner);
    if (!IsBannerLoaded) {
        ReportFailed(world(), AnalyticsAdType::Banner);
        return;
    }
    network_->ShowBanner(bannerAdUnitId);
    ReportShow(world(), AnalyticsAdType::Banner);
}

void QXAdManager::ShowBannerAdWhenAvailable() {
    if (!AllowedToShowAd(enableBannerAds)) return;
    if (IsBannerLoaded) {
        ShowBannerAd();
        return;
    }
    StartRoutine(ShowBannerWhenLoaded());
}

Routine QXAdManager::ShowBannerWhenLoaded() {
    // No time limit: a banner that never loads keeps this waiting as long as the manager lives.
    while (!IsBannerLoaded) co_await NextFrame{};
    // Going through ShowBannerAd repeats the gate, so a banner disabled during the wait is not
    // shown.
    ShowBannerAd();
}

void QXAdManager::HideBannerAd() {
    // Looks at neither enableAds nor the banner switch, so a visible banner can still be hidden
    // after ads are turned off.
    if (sdkLoaded && network_ != nullptr) network_->HideBanner(bannerAdUnitId);
}

// The ids have to be copied before the switches of each kind, because those test the member
// strings; in the other order they would judge the previous ids.
void QXAdManager::ApplySettings(const QXAdSettings& settings) {
    bannerAdUnitId = settings.BannerID;
    bannerPosition = settings.BannerPosition;
    interstitialAdUnitId = settings.InterstitialID;
    rewardedAdUnitId = settings.RewardedID;
    appOpenAdUnitId = settings.AppOpenID;
    interRetryAttempts = settings.InterstitialRetries;
    rewardedRetryAttempts = settings.RewardedRetries;
    enableAds = settings.enableAds;
    // A kind without an ad-unit id has nothing to load or show.
    enableBannerAds = settings.enableBannerAds && !bannerAdUnitId.empty();
    enableInterstitialAds = settings.enableInterstitialAds && !interstitialAdUnitId.empty();
    enableRewardedAds = settings.enableRewardedAds && !rewardedAdUnitId.empty();
    enableAppOpenAds = settings.enableAppOpenAds && !appOpenAdUnitId.empty();
}

}  // namespace dh
