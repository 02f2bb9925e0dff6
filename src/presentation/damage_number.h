#pragma once
// The look of a damage indicator: the amount a blow took, which pops, rises and fades over the
// enemy's head, then stays on its canvas unseen (the indicator object itself is never removed).
// The indicator's own label becomes the number's dark shadow and its first child's label the
// number itself, a little up and to the left, so it reads over a pale floor as over a dark one.
// Successive blows lean left, centre and right so their numbers do not sit on one another. With
// damage numbers switched off in the battle's feel the indicator keeps its plain look; with
// reduced motion the number fades where it appears.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace dh {

class RectTransform;
class TextLabel;

class DamageNumber : public Component {
  public:
    // Right after the copy is made: the health the blow took, and whether it was the last blow.
    void Show(float amount, bool killing);
    void Update() override;

    bool finished() const { return finished_; }

  private:
    Ref<TextLabel> shadow_, face_;
    Ref<RectTransform> rect_;
    Vec2 start_;
    Color colour_, shadowColour_;
    float age_ = 0, seconds_ = 1, rise_ = 0;
    bool animating_ = false, finished_ = false;
};

// "-3", "-1.5": the amount to one decimal, without a trailing ".0"; into `out` (at least 16 chars).
void FormatDamage(float amount, char* out, int size);

}  // namespace dh
