#pragma once
// A value between minValue and maxValue (0 and 1 unless set), shown by a fill rectangle and a
// handle whose anchors follow the value. Pressing or dragging over the slider's rectangle sets
// the value from the pointer position when the slider is interactable.

#include "platform/core/ref.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace dh {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
  public:
    FloatUiEvent onValueChanged;
    SliderDirection direction = SliderDirection::LeftToRight;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;    // stretched from the start to the value
    Ref<RectTransform> handleRect;  // anchored at the value

    float value() const { return value_; }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Clamped to the range (rounded with wholeNumbers); listeners hear it only when it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetRange(float min, float max);
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * Clamp01(t)); }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerMove(const PointerEventData& e) override;

  private:
    bool Apply(float v);  // true when the value changed
    void UpdateVisuals();
    void SetFromPointer(Vec2 screen);

    float value_ = 0, min_ = 0, max_ = 1;
};

}  // namespace dh
