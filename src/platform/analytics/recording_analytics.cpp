/*
 * Turns each analytics call into an AnalyticsEvent, filling only the fields of its kind, and
 * passes it to Keep. Keep sends it to the trace, then the file, then memory, and a failed file
 * write stops none of this.
 */
#include "platform/analytics/recording_analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/core/trace.h"
#include "platform/log/log.h"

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
    if (!file_.empty()) Append(event.ToRecord().dump() + '\n');
    // Comes last because the event is moved away, and both records above are built from it.
    events_.push_back(std::move(event));
}

void RecordingAnalytics::Append(const std::string& line) {
    std::string error;
    // Opened anew for each event, so a file removed in between is created again.
    const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::generic_category().message(errno);
    } else {
        // One write per line: with O_APPEND a line is never split by another writer's.
        const ssize_t written = ::write(fd, line.data(), line.size());
        if (written != static_cast<ssize_t>(line.size()))
            error = written < 0 ? std::generic_category().message(errno) : "the disk is full";
        // A close can report a late write error; an earlier error is kept because it came first.
        if (::close(fd) != 0 && error.empty()) error = std::generic_category().message(errno);
    }
    // failing_ still holds the previous result here, so only changes are logged. If events 2 and 3
    // fail and 4 succeeds, there is a warning at 2, silence at 3 and a notice at 4.
    if (!error.empty() && !failing_ && log_)
        log_->Warning("analytics log '" + file_.string() + "' cannot be written (" + error +
                      "); events are kept in memory only until it can");
    if (error.empty() && failing_ && log_)
        log_->Info("analytics log '" + file_.string() + "' is written again");
    failing_ = !error.empty();
}

}  // namespace dh
