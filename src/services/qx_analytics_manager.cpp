/*
 * Passes level progress and ad events to the analytics SDK, and starts or stops analytics as
 * consent changes. Both event handlers read the stored preference into UseAnalytics; the public
 * send methods end in SendGameProgressionEvent or SendAdEvent, which check that flag and sdk_
 * before recording. The service root holds the reference to the analytics scene object, which lets
 * ConsentStatusChanged tell a live object from a missing one.
 */
#include "services/qx_analytics_manager.h"

#include "platform/core/world.h"
#include "platform/prefs/key_value_store.h"
#include "services/qx_ad_manager.h"
#include "services/qx_event_manager.h"
#include "services/qx_sdk.h"
#include "services/service_platform.h"

namespace dh {

void QXAnalyticsManager::Awake() {
    RegisterInstance(this);
}

void QXAnalyticsManager::Start() {
    if (Instance(world()) != this) return;
    if (auto* hub = QXEventManager::Instance(world())) {
        hub->InitializeServices.AddListener(this, &QXAnalyticsManager::InitializeAnalytics);
        hub->ConsentStatusChanged.AddListener(this, &QXAnalyticsManager::ConsentStatusChanged);
    }
}

bool QXAnalyticsManager::StoredConsent() const {
    // With nothing stored, the default 0 fails the comparison, so analytics stays off until
    // consent has been saved.
    return world().prefs().GetInt(QXAdManager::kConsentKey, 0) == 1;
}

void QXAnalyticsManager::CreateAnalyticsObject() {
    if (sdk_ == nullptr)
        if (ServicePlatform* platform = ServicePlatform::Of(world())) sdk_ = platform->analytics;
    auto* root = Qarvex::QXSDK::Instance(world());
    // Under the root, so it outlives scene changes with it.
    SceneObject* parent = root ? &root->gameObject() : &gameObject();
    // With no template set, a plain object named "Analytics" takes its place, so there is still an
    // object to track and destroy.
    SceneObject& object = AnalyticsObjectTemplate ? world().Instantiate(AnalyticsObjectTemplate, parent)
                                                  : world().CreateObject("Analytics", parent);
    // ConsentStatusChanged finds the object through this reference when consent is withdrawn.
    if (root) root->AnalyticsObject = ObjectRef(&object);
    if (sdk_) sdk_->Start();
}

void QXAnalyticsManager::InitializeAnalytics() {
    UseAnalytics = StoredConsent();
    if (UseAnalytics) {
        CreateAnalyticsObject();
        if (sdk_ && Qarvex::QXSDK::Settings().enableAds) sdk_->LinkAdRevenue();
    }
    if (auto* hub = QXEventManager::Instance(world())) hub->AnalyticsLoaded.Invoke();
}

void QXAnalyticsManager::ConsentStatusChanged() {
    UseAnalytics = StoredConsent();
    auto* root = Qarvex::QXSDK::Instance(world());
    SceneObject* live = root ? root->AnalyticsObject.Get() : nullptr;
    if (!UseAnalytics) {
        // Nothing to destroy (never created, or already gone) is not an error.
        if (live) world().Destroy(*live);
        if (root) root->AnalyticsObject = ObjectRef();
        return;
    }
    // A live object means analytics was already set up; going on would create a second one and
    // start the SDK again.
    if (live) return;
    CreateAnalyticsObject();
    if (sdk_) sdk_->LinkAdRevenue();  // here without looking at the ads switch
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
    // For example, SendAdFailedEvent(Banner) arrives here as FailedShow and is recorded with
    // kAdSdkName and the BannerID of the settings in use.
    sdk_->RecordAdEvent(action, adType, kAdSdkName, getAdUnitID(adType));
}

// The result refers to a string inside adSettings_ or the live settings, so a caller that needs
// the id beyond a later ApplySettings must copy it.
const std::string& QXAnalyticsManager::getAdUnitID(AnalyticsAdType adType) const {
    const QXAdSettings& settings = ownSettings_ ? adSettings_ : Qarvex::QXSDK::Settings();
    switch (adType) {
        case AnalyticsAdType::RewardedVideo:
            return settings.RewardedID;
        case AnalyticsAdType::OfferWall:
            return settings.AppOpenID;  // app-open ads report as offer wall
        case AnalyticsAdType::Banner:
            return settings.BannerID;
        default:
            return settings.InterstitialID;
    }
}

}  // namespace dh
