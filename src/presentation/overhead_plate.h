#pragma once
// One enemy's over-head interface as the crowd layout handles it: the health bar, the state label
// on a dim plate, and the attack warning sign. The layout places, sizes, stacks and fades the
// plate each frame; the warning sign is never faded, and its canvas draws above the others' while
// the enemy attacks. Which parts show stays the game's business (the Die state hides the bar and
// the label; the Attack state shows the sign).

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace dh {

class Canvas;
class Image;
class TextLabel;

class OverheadPlate : public Component {
  public:
    Ref<Canvas> canvas;
    Ref<Image> barBack, barFill, labelPlate;
    Ref<TextLabel> label;

    void Awake() override;
    // The label's plate shows while the label does (the Die state hides the label alone).
    void LateUpdate() override;
    // Height of the canvas above its enemy's feet, as built.
    float restHeight() const { return restHeight_; }
    // Multiplies the faded parts' built alpha by `alpha` (only when it changes).
    void SetAlpha(float alpha);
    float alpha() const { return alpha_; }

  private:
    Color restBack_, restFill_, restPlate_, restLabel_;
    float restHeight_ = 0;
    float alpha_ = 1;
};

}  // namespace dh
