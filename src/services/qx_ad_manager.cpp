#include "services/qx_ad_manager.h"

#include <utility>

#include "platform/core/world.h"
#include "services/qx_analytics_manager.h"

namespace dh {

namespace {

QXAnalyticsManager* Analytics() {
    return QXAnalyticsManager::Instance();
}

void ReportClick(AnalyticsAdType type) {
    if (auto* a = Analytics()) a->SendAdClickEvent(type);
}
void ReportShow(AnalyticsAdType type) {
    if (auto* a = Analytics()) a->SendShowAdEvent(type);
}
void ReportFailed(AnalyticsAdType type) {
    if (auto* a = Analytics()) a->SendAdFailedEvent(type);
}

}  // namespace

void QXAdManager::Awake() {
    lastAdTime = Now();
    RegisterInstance(this);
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
    ReportClick(AnalyticsAdType::Interstitial);
    if (!network_->IsAdReady(AdKind::Interstitial, interstitialAdUnitId)) {
        ReportFailed(AnalyticsAdType::Interstitial);
        return;
    }
    lastAdTime = Now();
    ReportShow(AnalyticsAdType::Interstitial);
    network_->ShowAd(AdKind::Interstitial, interstitialAdUnitId);
}

void QXAdManager::ShowRewardedAd(RewardReceiveCallback callback) {
    if (!AllowedToShowAd(enableRewardedAds)) {
        // Only a callback still waiting from an earlier request hears this; the new one is dropped.
        SendRewardStatus(false);
        return;
    }
    ReportClick(AnalyticsAdType::RewardedVideo);
    OnRewarded = std::move(callback);
    if (network_->IsAdReady(AdKind::Rewarded, rewardedAdUnitId)) {
        lastAdTime = Now();
        ReportShow(AnalyticsAdType::RewardedVideo);
        network_->ShowAd(AdKind::Rewarded, rewardedAdUnitId);
        return;  // the result comes with the SDK's reports
    }
    ReportFailed(AnalyticsAdType::RewardedVideo);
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
    ReportClick(AnalyticsAdType::Banner);
    if (!IsBannerLoaded) {
        ReportFailed(AnalyticsAdType::Banner);
        return;
    }
    network_->ShowBanner(bannerAdUnitId);
    ReportShow(AnalyticsAdType::Banner);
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
    ShowBannerAd();
}

void QXAdManager::HideBannerAd() {
    if (sdkLoaded && network_ != nullptr) network_->HideBanner(bannerAdUnitId);
}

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
