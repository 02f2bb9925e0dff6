#pragma once
// One event as the analytics SDK received it.

#include <string>

#include <nlohmann/json.hpp>

#include "platform/analytics/analytics_values.h"

namespace dh {

struct AnalyticsEvent {
    enum class Kind : unsigned char { Progression, Ad };

    Kind kind = Kind::Progression;
    // Progression events.
    ProgressionStatus status = ProgressionStatus::Start;
    std::string levelId;
    // Ad events.
    AdAction action = AdAction::Clicked;
    AnalyticsAdType adType = AnalyticsAdType::Interstitial;
    std::string adSdkName;
    std::string placement;

    // {"kind": "progression", "status", "level"} or
    // {"kind": "ad", "action", "adType", "adSdk", "placement"}.
    nlohmann::ordered_json ToRecord() const;

    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

}  // namespace dh
