#include "services/qx_analytics_manager.h"

namespace dh {

void QXAnalyticsManager::Awake() {
    RegisterInstance(this);
}

void QXAnalyticsManager::SendLevelStartEvent(std::string_view levelId) {
    SendGameProgressionEvent(ProgressionStatus::Start, levelId);
}

void QXAnalyticsManager::SendLevelCompleteEvent(std::string_view levelId) {
    SendGameProgressionEvent(ProgressionStatus::Complete, levelId);
}

void QXAnalyticsManager::SendLevelFailEvent(std::string_view levelId) {
    SendGameProgressionEvent(ProgressionStatus::Fail, levelId);
}

void QXAnalyticsManager::SendGameProgressionEvent(ProgressionStatus status, std::string_view levelId) {
    if (!UseAnalytics || sdk_ == nullptr) return;
    sdk_->RecordProgression(status, levelId);
}

void QXAnalyticsManager::SendAdClickEvent(AnalyticsAdType adType) {
    SendAdEvent(AdAction::Clicked, adType);
}

void QXAnalyticsManager::SendShowAdEvent(AnalyticsAdType adType) {
    SendAdEvent(AdAction::Show, adType);
}

void QXAnalyticsManager::SendAdFailedEvent(AnalyticsAdType adType) {
    SendAdEvent(AdAction::FailedShow, adType);
}

void QXAnalyticsManager::SendAdRewardedGrantedEvent() {
    SendAdEvent(AdAction::RewardReceived, AnalyticsAdType::RewardedVideo);
}

void QXAnalyticsManager::SendAdEvent(AdAction action, AnalyticsAdType adType) {
    if (!UseAnalytics || sdk_ == nullptr) return;
    sdk_->RecordAdEvent(action, adType, kAdSdkName, getAdUnitID(adType));
}

const std::string& QXAnalyticsManager::getAdUnitID(AnalyticsAdType adType) const {
    switch (adType) {
        case AnalyticsAdType::RewardedVideo:
            return adSettings_.RewardedID;
        case AnalyticsAdType::OfferWall:
            return adSettings_.AppOpenID;  // app-open ads report as offer wall
        case AnalyticsAdType::Banner:
            return adSettings_.BannerID;
        default:
            return adSettings_.InterstitialID;
    }
}

}  // namespace dh
