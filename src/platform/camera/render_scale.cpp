/*
 * Gathers frame intervals into a window and, once it is full, decides whether to lower the scale
 * by one step; percent settings are converted separately.
 */
#include "platform/camera/render_scale.h"

#include <algorithm>

namespace dh {

void AutoRenderScale::Restart(float start) {
    scale_ = start;
    floor_ = std::min(start, kFloor);
    count_ = 0;
}

bool AutoRenderScale::AddFrame(double ms) {
    // Written as a negation so that NaN is refused along with negatives.
    if (!(ms >= 0) || ms > kUnrelatedAboveMs) {
        Forget();
        return false;
    }
    window_[static_cast<size_t>(count_++)] = ms;
    if (count_ < kWindowFrames) return false;
    count_ = 0;
    std::array<double, kWindowFrames> sorted = window_;
    auto mid = sorted.begin() + kWindowFrames / 2;
    std::nth_element(sorted.begin(), mid, sorted.end());
    const auto longFrames =
        std::count_if(window_.begin(), window_.end(), [](double f) { return f > kLongMs; });
    // Five long frames of 90 are enough to step down, as 90 / 20 allows four.
    if ((*mid <= kBudgetMs && longFrames <= kLongFramesAllowed) || scale_ <= floor_) return false;
    // From 1.1 a step lands on 1.0, not 0.85.
    scale_ = std::max(floor_, scale_ - kStep);
    return true;
}

float RenderScaleFromPercent(int32_t percent) {
    if (percent <= 0) return 0;
    return std::clamp(static_cast<float>(percent) / 100.0f, kMinRenderScale, kMaxRenderScale);
}

}  // namespace dh
