#include "platform/ads/simulated_ad_network.h"

#include <algorithm>

namespace dh {

void SimulatedAdNetwork::Note(std::string_view call, std::string_view kind, std::string_view adUnitId) {
    std::string line(call);
    line += '(';
    if (!kind.empty()) {
        line += kind;
        line += ", ";
    }
    line += adUnitId;
    line += ')';
    calls_.push_back(std::move(line));
}

bool SimulatedAdNetwork::IsAdReady(AdKind kind, std::string_view adUnitId) {
    Note("IsAdReady", AdKindName(kind), adUnitId);
    return state(kind).ready;
}

void SimulatedAdNetwork::ShowAd(AdKind kind, std::string_view adUnitId) {
    Note("ShowAd", AdKindName(kind), adUnitId);
    state(kind).ready = false;
}

void SimulatedAdNetwork::ShowBanner(std::string_view adUnitId) {
    Note("ShowBanner", {}, adUnitId);
    if (!bannerVisible(adUnitId)) visibleBanners_.emplace_back(adUnitId);
}

void SimulatedAdNetwork::HideBanner(std::string_view adUnitId) {
    Note("HideBanner", {}, adUnitId);
    std::erase(visibleBanners_, adUnitId);
}

bool SimulatedAdNetwork::bannerVisible(std::string_view adUnitId) const {
    return std::find(visibleBanners_.begin(), visibleBanners_.end(), adUnitId) != visibleBanners_.end();
}

bool SimulatedAdNetwork::Fill(AdKind kind) {
    KindState& s = state(kind);
    // Always draw, so the rates set do not change which draw a later request gets.
    const float draw = random_.Value();
    const bool arrived = s.fillRate >= 1.0f || draw < s.fillRate;
    if (arrived) s.ready = true;
    return arrived;
}

}  // namespace dh
