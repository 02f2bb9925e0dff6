/*
 * Wraps another ad network and puts a visible full-screen test ad on top of the game. ShowAd
 * passes the request on and holds it in requested_; the network's Displayed report moves it to
 * shown_ and opens the canvas. While that ad is up, the network's reward and Hidden reports are
 * held back, and the screen queues its own when the countdown ends and when the player presses
 * Close. Input, run each frame, updates the countdown and delivers what was queued.
 */
#include "platform/ads/test_ad_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/icons.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "platform/ui/widget_kit.h"

namespace dh {

namespace {

// Above every canvas the game makes.
constexpr int kSortingOrder = 30000;
constexpr Color kBackdrop = Color::FromBytes(44, 16, 74, 255);
constexpr Color kBanner = Color::FromBytes(250, 204, 21, 255);
constexpr Color kInk = Color::FromBytes(20, 12, 30, 255);
constexpr Color kCloseColour = Color::FromBytes(200, 40, 48, 255);

TextLabel& Label(World& world, SceneObject& parent, std::string name, Vec2 position, Vec2 size,
                 std::string text, float fontSize, Color colour) {
    return ui::Label(world, parent, std::move(name), ui::kCentre, position, size, std::move(text), fontSize,
                     TextAlignment::Center, colour);
}

}  // namespace

TestAdScreen::TestAdScreen(World& world, AdNetwork& network, float rewardSeconds)
    : world_(world), network_(network), rewardSeconds_(rewardSeconds) {
    // Input swaps these two lists and clears one, which keeps the capacity of both, so later
    // frames rarely allocate for them.
    outgoing_.reserve(8);
    sending_.reserve(8);
}

void TestAdScreen::SetReportHandler(AdReportSource source, AdReportHandler handler) {
    // The caller's handler stays here and the network gets a wrapper instead. The screen sees a
    // source's reports only after this call, so an ad of a source never set here would not open.
    // The wrapper holds `this`, so the screen must outlive its use by the network.
    handlers_[static_cast<size_t>(source)] = std::move(handler);
    network_.SetReportHandler(source,
                              [this, source](const AdReport& report) { OnNetworkReport(source, report); });
}

void TestAdScreen::ShowAd(AdKind kind, std::string_view adUnitId) {
    // Refusing while either is set means at most one of the two ever holds an ad. The refusal is
    // queued, so its report comes from Input and not from inside this call.
    if (shown_ || requested_) {
        // One full-screen ad at a time, as on a phone.
        outgoing_.push_back({AdReportSourceOf(kind), AdReportKind::DisplayFailed, std::string(adUnitId)});
        return;
    }
    // Set before the call goes on, so a network that reports from inside ShowAd still finds the
    // request it belongs to.
    requested_ = Shown{kind, std::string(adUnitId)};
    network_.ShowAd(kind, adUnitId);
}

void TestAdScreen::OnNetworkReport(AdReportSource source, const AdReport& report) {
    const AdReportHandler& handler = handlers_[static_cast<size_t>(source)];
    const std::optional<Shown>& ours = shown_ ? shown_ : requested_;
    // Both the source and the unit id must match; reports about banners or other units go straight
    // to the caller's handler.
    if (ours && AdReportSourceOf(ours->kind) == source && ours->adUnitId == report.adUnitId) {
        switch (report.kind) {
            case AdReportKind::Displayed:
                // Must come before Open, which reads shown_. The handler below then hears of the
                // display after the canvas exists.
                shown_ = std::exchange(requested_, std::nullopt);
                Open();
                break;
            case AdReportKind::DisplayFailed:
                // Cleared before the handler runs, so the handler can ask for another ad at once.
                requested_.reset();
                break;
            case AdReportKind::RewardReceived:
                // The network would grant it; the player still has to sit through the countdown.
                networkGrants_ = true;
                return;
            case AdReportKind::Hidden:
                return;  // the close button decides when
            default:
                break;
        }
    }
    if (handler) handler(report);
}

void TestAdScreen::Open() {
    // Only rewarded ads count down; the other kinds start at zero and show no countdown text.
    secondsLeft_ = shown_->kind == AdKind::Rewarded ? rewardSeconds_ : 0;
    openedAt_ = world_.time().unscaledTime();
    // A grant therefore counts only if it comes after Displayed, and none carries over from the
    // previous ad.
    networkGrants_ = rewardSent_ = false;
    // -1 matches no count of whole seconds, so the first ShowCountdown always writes its text.
    countdownShown_ = -1;
    const World::CreationBatch batch(world_);
    // Laid out within the reference's short side, so it fits a phone held either way.
    SceneObject& root =
        ui::MakeScreenCanvas(world_, kCanvasName, kSortingOrder, {1920, 1080}, CanvasMatchMode::ShortSide)
            .gameObject();
    // A canvas lost in a scene load would take the close button with it, while shown_ stayed set
    // and ShowAd refused every later ad.
    world_.KeepAcrossLoads(root);
    // The backdrop takes every touch, so nothing of the game below can be pressed.
    ui::Fill(ui::Stretched(world_, root, "Backdrop"), kBackdrop);

    ui::Icon(world_, root, "Video Icon", ui::kCentre, {0, 410}, {140, 140}, icons::kVideo, kBanner);
    SceneObject& banner = ui::Element(world_, root, "Banner", ui::kCentre, {0, 200}, {900, 240});
    ui::Styled(banner, {kBanner, kInk, 6, 40});
    Label(world_, banner, "Title", {0, 0}, {900, 240}, "TEST AD", 150, kInk);
    const bool rewarded = shown_->kind == AdKind::Rewarded;
    Label(world_, root, "Kind", {0, -20}, {1000, 90},
          rewarded                               ? "Rewarded test ad"
          : shown_->kind == AdKind::Interstitial ? "Interstitial test ad"
                                                 : "App-open test ad",
          64, Color::White());
    Label(world_, root, "Note", {0, -110}, {1000, 60}, "From the simulated ad network:", 40,
          Color::FromBytes(210, 200, 225, 255));
    Label(world_, root, "Note 2", {0, -160}, {1000, 60}, "not a real advertisement", 40,
          Color::FromBytes(210, 200, 225, 255));
    countdown_ = &Label(world_, root, "Countdown", {0, -270}, {1000, 80}, "", 56, kBanner);
    if (rewarded) {
        countdownBar_ =
            &ui::FillBar(world_, root, "Countdown Bar", ui::kCentre, {0, -350}, {700, 36}, kBanner);
        countdownBar_->SetFillAmount(0);
    }
    ShowCountdown();

    // The button works from the start. Closing a rewarded ad before the countdown ends queues
    // Hidden without a reward from this screen.
    ui::TextButton(world_, root, kCloseButtonName, ui::kTopRight, {-50, -60}, {220, 120}, "Close", 56,
                   {kCloseColour, Color::White(), 3, 28})
        .onClick.AddListener([this] { Close(); });
    canvas_ = ObjectRef(&root);
}

void TestAdScreen::ShowCountdown() {
    TextLabel* label = countdown_.Get();
    if (!label || !shown_ || shown_->kind != AdKind::Rewarded) return;
    // Whole seconds, so the text changes once a second; short texts stay in the string's own room.
    const int whole = static_cast<int>(std::ceil(secondsLeft_));
    if (whole == countdownShown_) return;
    countdownShown_ = whole;
    char text[32];
    if (whole > 0)
        std::snprintf(text, sizeof text, "Reward in %d s", whole);
    else
        std::snprintf(text, sizeof text, "%s", rewardSent_ ? "Reward granted" : "Ad finished");
    label->SetText(text);
}

void TestAdScreen::Input(World& world) {
    if (shown_ && shown_->kind == AdKind::Rewarded) {
        // From the frame it appeared in, whichever of the network and this screen steps first.
        const double shownFor = world.time().unscaledTime() - openedAt_;
        // Taken from the opening time rather than summed per frame, so no error builds up. With 5
        // s to wait and 1.5 s shown, 3.5 s are left.
        secondsLeft_ = std::max(0.0f, rewardSeconds_ - static_cast<float>(shownFor));
        // The reward needs both the finished countdown and the network's grant, in whichever order
        // they come; rewardSent_ keeps it from being queued twice.
        if (secondsLeft_ <= 0 && networkGrants_ && !rewardSent_) {
            rewardSent_ = true;
            Send(AdReportKind::RewardReceived);
            // If the grant came late, the label already says "Ad finished" for zero; forgetting
            // the shown count makes it change to "Reward granted".
            countdownShown_ = -1;
        }
        ShowCountdown();
        // 3.5 s left of 5 fills the bar to 0.3. A wait of zero would divide by zero, so the bar is
        // simply full.
        if (Image* bar = countdownBar_.Get())
            bar->SetFillAmount(rewardSeconds_ > 0 ? 1 - secondsLeft_ / rewardSeconds_ : 1);
    }
    // Sent in order; what a handler causes (the next ad's reports) waits for a later frame.
    sending_.swap(outgoing_);
    // A handler may call ShowAd, which can push to outgoing_; looping over the other list keeps
    // these references valid.
    for (const Outgoing& out : sending_)
        if (const AdReportHandler& h = handlers_[static_cast<size_t>(out.source)])
            h(AdReport{out.source, out.kind, out.adUnitId});
    sending_.clear();
}

void TestAdScreen::Send(AdReportKind kind) {
    // Needs shown_ to be set, so it has to run before Close resets it.
    outgoing_.push_back({AdReportSourceOf(shown_->kind), kind, shown_->adUnitId});
}

void TestAdScreen::Close() {
    // A second press finds no ad and does nothing, so Hidden is queued once.
    if (!shown_) return;
    Send(AdReportKind::Hidden);
    if (SceneObject* root = canvas_.Get()) world_.Destroy(*root);
    canvas_ = {};
    // From here ShowAd accepts a new ad, even before the queued Hidden has been delivered.
    shown_.reset();
    secondsLeft_ = 0;
}

}  // namespace dh
