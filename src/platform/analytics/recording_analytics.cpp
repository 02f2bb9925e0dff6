/*
 * Builds one AnalyticsEvent per call, filling just the fields its kind uses, and passes it to
 * Keep, which sends it to the trace, the file and the list in memory.
 */
#include "platform/analytics/recording_analytics.h"

#include <fstream>

#include "platform/core/trace.h"

namespace dh {

void RecordingAnalytics::RecordProgression(ProgressionStatus status, std::string_view levelId) {
    AnalyticsEvent e;
    e.kind = AnalyticsEvent::Kind::Progression;
    e.status = status;
    e.levelId = levelId;
    Keep(std::move(e));
}

void RecordingAnalytics::RecordAdEvent(AdAction action, AnalyticsAdType type, std::string_view adSdkName,
                                       std::string_view placement) {
    AnalyticsEvent e;
    e.kind = AnalyticsEvent::Kind::Ad;
    e.action = action;
    e.adType = type;
    e.adSdkName = adSdkName;
    e.placement = placement;
    Keep(std::move(e));
}

void RecordingAnalytics::Keep(AnalyticsEvent event) {
    if (trace_ && trace_->enabled()) trace_->Emit("analytics", event.ToRecord());
    if (!file_.empty()) {
        // Opened and closed for each event, so the line has been handed over before Keep returns.
        std::ofstream out(file_, std::ios::app);
        if (out) out << event.ToRecord().dump() << '\n';
    }
    // Moved last, because both records above are built from the event.
    events_.push_back(std::move(event));
}

}  // namespace dh
