#pragma once
// The analytics manager: level progress and ad events for the analytics SDK. Every report is
// dropped while UseAnalytics is false (no consent, or the services have not started) or while no
// SDK is attached. When the services start it follows the stored consent: with it, the analytics
// object is created under the service root and the SDK started; in every case AnalyticsLoaded is
// raised, so the splash screen is released without consent too. A consent change in the menu
// stops or restarts analytics at once.

#include <string>
#include <string_view>

#include "platform/analytics/analytics_sdk.h"
#include "platform/core/component.h"
#include "platform/core/scene_template.h"
#include "platform/core/single_instance.h"
#include "services/qx_ad_settings.h"

namespace dh {

class QXAnalyticsManager : public Component, public SingleInstance<QXAnalyticsManager> {
  public:
    // The name under which the analytics service knows the ad mediation SDK.
    static constexpr std::string_view kAdSdkName = "simulated";

    void Awake() override;
    void Start() override;

    // InitializeServices and ConsentStatusChanged handlers.
    void InitializeAnalytics();
    void ConsentStatusChanged();

    // Template of the analytics SDK's own scene object.
    SceneTemplate AnalyticsObjectTemplate;
    bool UseAnalytics = false;

    void SendLevelStartEvent(std::string_view levelId);
    void SendLevelCompleteEvent(std::string_view levelId);
    void SendLevelFailEvent(std::string_view levelId);
    void SendGameProgressionEvent(ProgressionStatus status, std::string_view levelId);

    void SendAdClickEvent(AnalyticsAdType adType);
    void SendShowAdEvent(AnalyticsAdType adType);
    void SendAdFailedEvent(AnalyticsAdType adType);
    void SendAdRewardedGrantedEvent();
    // The ad-unit id an ad event of the type is placed under.
    const std::string& getAdUnitID(AnalyticsAdType adType) const;

    // Fixes the ad-unit ids the placements come from; until then they are read from the live
    // settings asset on every report.
    void ApplySettings(const QXAdSettings& settings) {
        adSettings_ = settings;
        ownSettings_ = true;
    }
    // The SDK reports go to, or null; it must outlive the manager or be detached.
    void AttachSdk(AnalyticsSdk* sdk) { sdk_ = sdk; }
    AnalyticsSdk* sdk() const { return sdk_; }

  private:
    void SendAdEvent(AdAction action, AnalyticsAdType adType);
    bool StoredConsent() const;
    void CreateAnalyticsObject();

    AnalyticsSdk* sdk_ = nullptr;
    QXAdSettings adSettings_;
    bool ownSettings_ = false;
};

}  // namespace dh
