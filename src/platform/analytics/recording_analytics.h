#pragma once
// The analytics stand-in: keeps every event in memory, in order, and writes each one to the
// world's trace as {"type": "analytics", ...AnalyticsEvent::ToRecord()} when given a trace.
// Nothing leaves the device.

#include <vector>

#include "platform/analytics/analytics_event.h"
#include "platform/analytics/analytics_sdk.h"

namespace dh {

class Trace;

class RecordingAnalytics : public AnalyticsSdk {
  public:
    // The trace, when given, must outlive this recorder (normally the world's own).
    explicit RecordingAnalytics(Trace* trace = nullptr) : trace_(trace) {}

    void RecordProgression(ProgressionStatus status, std::string_view levelId) override;
    void RecordAdEvent(AdAction action, AnalyticsAdType type, std::string_view adSdkName,
                       std::string_view placement) override;

    const std::vector<AnalyticsEvent>& events() const { return events_; }
    void Clear() { events_.clear(); }

  private:
    void Keep(AnalyticsEvent event);

    Trace* trace_;
    std::vector<AnalyticsEvent> events_;
};

}  // namespace dh
