/*
 * Play only records a start x, a target x and a zeroed clock; Update does the moving on later
 * frames until the clock reaches the duration. Awake must leave the clock full, or the first
 * Update would begin a slide nobody asked for.
 */
#include "presentation/menu_shop_slide.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"

namespace dh {

void ShopPanelSlide::Awake() {
    elapsed_ = duration;  // at rest, out of sight
    from_ = to_ = hiddenX;
    if (RectTransform* rect = panel.Get()) {
        rect->anchoredPosition.x = hiddenX;
        rect->gameObject().SetActive(false);
    }
}

void ShopPanelSlide::Play(std::string_view state) {
    RectTransform* rect = panel.Get();
    if (!rect) return;
    const bool in = state == kSlideIn;
    if (!in && state != kSlideOut) return;
    state_ = in ? kSlideIn : kSlideOut;
    from_ = rect->anchoredPosition.x;
    to_ = in ? shownX : hiddenX;
    elapsed_ = 0;
    if (in) rect->gameObject().SetActive(true);
    // With a zero duration Update returns at once, so the end state is set here.
    if (duration > 0) return;
    rect->anchoredPosition.x = to_;
    if (!in) rect->gameObject().SetActive(false);
}

void ShopPanelSlide::Update() {
    RectTransform* rect = panel.Get();
    if (!rect || elapsed_ >= duration) return;
    elapsed_ += world().time().deltaTime();
    const float t = duration > 0 && elapsed_ < duration ? elapsed_ / duration : 1.0f;
    // Fast first, slow at the end: at t = 0.5 the panel has covered 1 - 0.5 * 0.5 = 0.75 of the
    // way.
    const float eased = 1 - (1 - t) * (1 - t);
    rect->anchoredPosition.x = from_ + (to_ - from_) * eased;
    if (t >= 1 && state_ == kSlideOut) rect->gameObject().SetActive(false);
}

}  // namespace dh
