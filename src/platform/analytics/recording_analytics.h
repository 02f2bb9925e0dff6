#pragma once
// The analytics stand-in: keeps every event in memory, in order, and writes each one to the
// world's trace as {"type": "analytics", ...AnalyticsEvent::ToRecord()} when given a trace, and
// appends it as one JSON line to a file when given one (normally in the user's data directory).
// Nothing leaves the device.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/analytics/analytics_event.h"
#include "platform/analytics/analytics_sdk.h"

namespace dh {

class Log;
class Trace;

class RecordingAnalytics : public AnalyticsSdk {
  public:
    // The trace, when given, must outlive this recorder (normally the world's own).
    explicit RecordingAnalytics(Trace* trace = nullptr) : trace_(trace) {}
    void SetTrace(Trace* trace) { trace_ = trace; }

    // Each event is appended to `file` (made owner-only) as one JSON line. A file that cannot be written
    // never stops the game: the first failure is said in `log`, later ones quietly until a write works again,
    // which is said too.
    void SetFile(std::filesystem::path file, Log* log = nullptr) {
        file_ = std::move(file);
        log_ = log;
    }

    void Start() override { ++starts_; }
    void LinkAdRevenue() override { ++revenueLinks_; }
    void RecordProgression(ProgressionStatus status, std::string_view levelId) override;
    void RecordAdEvent(AdAction action, AnalyticsAdType type, std::string_view adSdkName,
                       std::string_view placement) override;

    const std::vector<AnalyticsEvent>& events() const { return events_; }
    void Clear() { events_.clear(); }
    int starts() const { return starts_; }
    int revenueLinks() const { return revenueLinks_; }

  private:
    void Keep(AnalyticsEvent event);

    Trace* trace_;
    std::vector<AnalyticsEvent> events_;
    void Append(const std::string& line);

    std::filesystem::path file_;
    Log* log_ = nullptr;
    bool failing_ = false;
    int starts_ = 0;
    int revenueLinks_ = 0;
};

}  // namespace dh
