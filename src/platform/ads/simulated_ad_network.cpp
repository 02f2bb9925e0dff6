/*
 * Plays the ad network on a private clock: calls are noted at once, while their outcomes go into
 * queue_ as closures stamped with a due time. Advance moves the clock and runs the closures that
 * have come due, and these draw the fills, change readiness and call the handlers. Handlers are
 * looked up at delivery, so one set after a request still gets its report, and a report with no
 * handler is dropped.
 */
#include "platform/ads/simulated_ad_network.h"

#include <algorithm>

#include "platform/core/trace.h"
#include "platform/core/world.h"

namespace dh {

namespace {

// Full-screen kinds index the fill rates by AdKind; the banner has no AdKind, so its report source
// (3) picks both its rate and its handler.
constexpr size_t kBannerSlot = static_cast<size_t>(AdReportSource::Banner);

}  // namespace

// The joined text is kept with or without a trace; the trace gets the arguments as a separate
// list, built only while tracing is on.
void SimulatedAdNetwork::Note(std::string_view call, std::initializer_list<std::string_view> args) {
    std::string line(call);
    line += '(';
    bool first = true;
    for (std::string_view a : args) {
        if (!first) line += ", ";
        line += a;
        first = false;
    }
    line += ')';
    calls_.push_back(std::move(line));
    if (trace_ && trace_->enabled()) {
        Trace::Record list = Trace::Record::array();
        for (std::string_view a : args) list.push_back(a);
        trace_->Emit("ad", {{"call", call}, {"args", list}});
    }
}

// A negative delay counts as zero, so nothing is due before the present. At now_ 2.0 a delay of
// 0.5 gives due 2.5; nextOrder_ records the queueing order for ties.
void SimulatedAdNetwork::Queue(float after, std::function<void()> deliver) {
    queue_.push_back({now_ + std::max(0.0f, after), nextOrder_++, std::move(deliver)});
}

void SimulatedAdNetwork::Report(AdReportSource source, AdReportKind kind, std::string_view adUnitId,
                                float after) {
    // The id is copied because the caller's view may be gone by the time the report is delivered.
    Queue(after, [this, source, kind, id = std::string(adUnitId)] {
        if (const AdReportHandler& h = handlers_[static_cast<size_t>(source)]) h(AdReport{source, kind, id});
    });
}

// The clock reaches the end of the step before anything is delivered, so follow-up delays count
// from there. Advance(1.0) from 0 delivers a load due at 0.5, and a load its handler requests with
// the default latency is due at 1.5, not 1.0.
void SimulatedAdNetwork::Advance(float seconds) {
    now_ += std::max(0.0f, seconds);
    // Only what was queued before this call and is due now; a delivery may queue more.
    std::vector<Pending> due;
    // Due entries leave queue_ before any of them runs, since a delivery may push to queue_ and
    // invalidate its iterators.
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (it->due <= now_) {
            due.push_back(std::move(*it));
            it = queue_.erase(it);
        } else {
            ++it;
        }
    }
    // std::sort does not keep equal elements in order, so order decides between reports with the
    // same due time.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Pending& p : due) p.deliver();
}

void SimulatedAdNetwork::Input(World& world) {
    // Unscaled time keeps reports coming while game time is slowed or stopped.
    Advance(world.time().unscaledDeltaTime());
}

void SimulatedAdNetwork::SetHasUserConsent(bool consent) {
    Note("SetHasUserConsent", {consent ? "true" : "false"});
    consent_ = consent;
}

void SimulatedAdNetwork::SetSdkKey(std::string_view key) {
    Note("SetSdkKey", {});  // the key itself stays out of every record
    sdkKey_ = key;
}

void SimulatedAdNetwork::Initialize() {
    Note("Initialize", {});
    // The flag is set before the handler runs, so initialized() is already true inside it.
    Queue(config_.initLatency, [this] {
        initialized_ = true;
        if (onInitialized_) onInitialized_();
    });
}

bool SimulatedAdNetwork::Draw(float rate) {
    // Always draw, so the rates set do not change which draw a later request gets.
    const float draw = random_.Value();
    // The first test makes a full rate succeed whatever was drawn. At rate 0.5 a draw of 0.3
    // arrives and one of 0.7 does not.
    return rate >= 1.0f || draw < rate;
}

bool SimulatedAdNetwork::Fill(AdKind kind) {
    const bool arrived = Draw(config_.fillRate[static_cast<size_t>(kind)]);
    // A miss leaves the flag alone, so an ad already waiting stays ready.
    if (arrived) state(kind).ready = true;
    return arrived;
}

bool SimulatedAdNetwork::IsAdReady(AdKind kind, std::string_view adUnitId) {
    Note("IsAdReady", {AdKindName(kind), adUnitId});
    return state(kind).ready;
}

void SimulatedAdNetwork::LoadAd(AdKind kind, std::string_view adUnitId) {
    Note("LoadAd", {AdKindName(kind), adUnitId});
    // The draw is made at delivery: a fill rate changed during the latency still counts, and draws
    // follow delivery order. Fill sets readiness before the handler runs, so a Loaded handler can
    // show the ad straight away.
    Queue(config_.loadLatency, [this, kind, id = std::string(adUnitId)] {
        const bool arrived = Fill(kind);
        const AdReportSource source = AdReportSourceOf(kind);
        if (const AdReportHandler& h = handlers_[static_cast<size_t>(source)])
            h(AdReport{source, arrived ? AdReportKind::Loaded : AdReportKind::LoadFailed, id});
    });
}

void SimulatedAdNetwork::ShowAd(AdKind kind, std::string_view adUnitId) {
    Note("ShowAd", {AdKindName(kind), adUnitId});
    const AdReportSource source = AdReportSourceOf(kind);
    if (!state(kind).ready) {
        Report(source, AdReportKind::DisplayFailed, adUnitId);
        return;
    }
    // The waiting ad is spent here, even when the configured outcome is a display failure, so
    // another show needs a new fill.
    state(kind).ready = false;
    if (kind == AdKind::Rewarded && config_.rewarded == RewardedOutcome::DisplayFailed) {
        Report(source, AdReportKind::DisplayFailed, adUnitId);
        return;
    }
    // Displayed is due at once, the reward after 0.1 s and Hidden after 0.2 s. One long Advance
    // delivers them all in that order; ClosedEarly only leaves out the reward.
    Report(source, AdReportKind::Displayed, adUnitId);
    if (kind == AdKind::Rewarded && config_.rewarded == RewardedOutcome::Granted)
        Report(source, AdReportKind::RewardReceived, adUnitId, 0.1f);
    Report(source, AdReportKind::Hidden, adUnitId, 0.2f);
}

void SimulatedAdNetwork::SetReportHandler(AdReportSource source, AdReportHandler handler) {
    handlers_[static_cast<size_t>(source)] = std::move(handler);
}

void SimulatedAdNetwork::CreateBanner(std::string_view adUnitId, BannerPosition position) {
    // The position is only recorded, and creating a banner does not make it visible; ShowBanner
    // does that.
    Note("CreateBanner", {adUnitId, std::to_string(static_cast<int>(position))});
    Queue(config_.loadLatency, [this, id = std::string(adUnitId)] {
        const bool arrived = Draw(config_.fillRate[kBannerSlot]);
        if (const AdReportHandler& h = handlers_[kBannerSlot])
            h(AdReport{AdReportSource::Banner, arrived ? AdReportKind::Loaded : AdReportKind::LoadFailed,
                       id});
    });
}

void SimulatedAdNetwork::SetBannerExtraParameter(std::string_view adUnitId, std::string_view key,
                                                 std::string_view value) {
    Note("SetBannerExtraParameter", {adUnitId, key, value});
}

void SimulatedAdNetwork::SetBannerBackgroundColor(std::string_view adUnitId, Color color) {
    Note("SetBannerBackgroundColor",
         {adUnitId, std::to_string(color.r) + " " + std::to_string(color.g) + " " + std::to_string(color.b) +
                        " " + std::to_string(color.a)});
}

void SimulatedAdNetwork::ShowBanner(std::string_view adUnitId) {
    Note("ShowBanner", {adUnitId});
    // The check keeps each id in the list once, however often it is shown.
    if (!bannerVisible(adUnitId)) visibleBanners_.emplace_back(adUnitId);
}

void SimulatedAdNetwork::HideBanner(std::string_view adUnitId) {
    Note("HideBanner", {adUnitId});
    std::erase(visibleBanners_, adUnitId);
}

bool SimulatedAdNetwork::bannerVisible(std::string_view adUnitId) const {
    return std::find(visibleBanners_.begin(), visibleBanners_.end(), adUnitId) != visibleBanners_.end();
}

void SimulatedAdNetwork::ShowConsentFlow(std::function<void(bool failed)> done) {
    Note("ShowConsentFlow", {});
    // The outcome is fixed at the call, so changing the config during the latency does not affect
    // a flow already started.
    const bool fails = config_.consentFlowFails;
    Queue(config_.loadLatency, [done = std::move(done), fails] {
        if (done) done(fails);
    });
}

}  // namespace dh
