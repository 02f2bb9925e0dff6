/*
 * Turns an event into JSON whose keys keep the order written here. The kind picks which group of
 * fields is copied; the other is left out.
 */
#include "platform/analytics/analytics_event.h"

namespace dh {

nlohmann::ordered_json AnalyticsEvent::ToRecord() const {
    if (kind == Kind::Progression)
        return {{"kind", "progression"}, {"status", ProgressionStatusName(status)}, {"level", levelId}};
    return {{"kind", "ad"},
            {"action", AdActionName(action)},
            {"adType", AnalyticsAdTypeName(adType)},
            {"adSdk", adSdkName},
            {"placement", placement}};
}

}  // namespace dh
