#pragma once
// The shop panel's two animation states, "ShopSlideIn" and "ShopSlideOut": the panel slides in
// from the right edge of the screen, or back out, easing to a stop, in game time. The panel is
// active from the start of a slide-in to the end of a slide-out, so its controls take no touches
// while it is out of sight.

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace dh {

class RectTransform;

class ShopPanelSlide : public Component {
  public:
    static constexpr const char* kSlideIn = "ShopSlideIn";
    static constexpr const char* kSlideOut = "ShopSlideOut";

    Ref<RectTransform> panel;
    float shownX = 0;      // the panel's anchored x when in
    float hiddenX = 2200;  // and when out, past the screen's right edge
    float duration = 0.35f;

    void Awake() override;
    void Update() override;

    // Starts the named state from where the panel is; an unknown name does nothing.
    void Play(std::string_view state);
    const std::string& state() const { return state_; }
    bool sliding() const { return elapsed_ < duration; }

  private:
    std::string state_ = kSlideOut;
    float from_ = 0;
    float to_ = 0;
    float elapsed_ = 0;
};

}  // namespace dh
