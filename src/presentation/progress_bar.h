#pragma once
// A fill bar for health and stamina: full when it starts, then current / max. Values past either
// end show empty or full. A bar without a positive maximum has nothing to fill and shows empty.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace dh {

class Image;

class ProgressBar : public Component {
  public:
    Ref<Image> bar;  // a Filled image

    void Start() override;
    void UpdateBar(float currentAmount, float maxAmount);
};

}  // namespace dh
