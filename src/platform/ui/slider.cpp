/*
 * Keeps a value within a range and mirrors it in the anchors of the fill and the handle. Pointer
 * positions become a fraction of the slider's length, then pass through SetNormalizedValue and
 * SetValue to Apply. Apply alone stores the value, and its result decides whether listeners are
 * called.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/core/scene_object.h"

namespace dh {

bool Slider::Apply(float v) {
    // Not-a-number equals nothing, itself included, so once stored it would make each later
    // comparison report a change.
    if (std::isnan(v)) v = min_;
    v = Clamp(v, min_, max_);
    if (wholeNumbers) v = std::round(v);
    if (v == value_) return false;
    value_ = v;
    UpdateVisuals();
    return true;
}

void Slider::SetValue(float v) {
    if (Apply(v)) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    Apply(v);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    // A reversed range collapses to the single value min.
    max_ = max < min ? min : max;
    // Fits the old value to the new range: 8 becomes 5 when the range shrinks to 0..5, and
    // listeners hear of it.
    SetValue(value_);
}

float Slider::normalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    auto along = [vertical](Vec2& v, float x) { (vertical ? v.y : v.x) = x; };
    if (RectTransform* fill = fillRect.Get()) {
        // Reversed at 0.25, the fill spans 0.75 to 1 and the handle sits at 0.75, the fill's
        // moving edge.
        along(fill->anchorMin, reversed ? 1 - t : 0);
        along(fill->anchorMax, reversed ? 1 : t);
    }
    if (RectTransform* handle = handleRect.Get()) {
        along(handle->anchorMin, reversed ? 1 - t : t);
        along(handle->anchorMax, reversed ? 1 - t : t);
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    const auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->ScreenRect();
    const bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const float length = vertical ? r.height : r.width;
    if (length <= 0) return;
    float t = vertical ? (screen.y - r.y) / length : (screen.x - r.x) / length;
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    // The press is counted even when input is refused, so that its release has a press to balance.
    Selectable::OnPointerDown(e);
    if (acceptsInput()) SetFromPointer(e.position);
}

void Slider::OnPointerMove(const PointerEventData& e) {
    if (acceptsInput()) SetFromPointer(e.position);
}

}  // namespace dh
