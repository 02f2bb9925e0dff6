#pragma once
// The battle screen's part of the player's settings: the stick's size and opacity, and the
// left-handed layout (the stick's capture area and resting place on the right, the thumb buttons
// mirrored to the left). Applied when the screen starts and whenever the settings change.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace dh {

class Image;
class RectTransform;
struct GameSettings;

class BattleHudSettings : public Component {
  public:
    Ref<RectTransform> stickArea;
    Ref<RectTransform> stickBase;
    Ref<RectTransform> stickKnob;
    std::vector<Ref<RectTransform>> thumbButtons;
    // The stick's look at 100 %.
    Vec2 baseSize{320, 320}, knobSize{140, 140};
    float baseAlpha = 0.35f, knobAlpha = 0.9f;

    void Start() override;
    void Apply(const GameSettings& settings);
    bool mirrored() const { return mirrored_; }

  private:
    bool mirrored_ = false;
};

}  // namespace dh
