#pragma once
// What the services hand to the analytics SDK. The real SDK does not exist here; the recording
// stand-in keeps the events on the device. Header only, so game code can hold one without
// linking dh_analytics.

#include <string_view>

#include "platform/analytics/analytics_values.h"

namespace dh {

class AnalyticsSdk {
  public:
    virtual ~AnalyticsSdk() = default;

    // Starts the SDK; it needs its scene object to exist. Starting again is harmless.
    virtual void Start() {}
    // Links the SDK to the ad mediation SDK's impression-level revenue reports.
    virtual void LinkAdRevenue() {}
    virtual void RecordProgression(ProgressionStatus status, std::string_view levelId) = 0;
    // `adSdkName` names the ad mediation SDK; `placement` is the ad-unit id the event belongs to.
    virtual void RecordAdEvent(AdAction action, AnalyticsAdType type, std::string_view adSdkName,
                               std::string_view placement) = 0;
};

}  // namespace dh
