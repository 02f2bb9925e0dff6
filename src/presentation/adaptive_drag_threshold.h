#pragma once
// Scales the interface's drag threshold with the screen's pixel density, so a press must travel
// the same physical distance to become a drag on every phone: referencePixelDrag pixels at
// referenceDPI, proportionally elsewhere, rounded to whole pixels (halves to even).

#include <cstdint>

#include "platform/core/component.h"

namespace dh {

class UiSystem;

class AdaptiveDragThreshold : public Component {
  public:
    UiSystem* eventSystem = nullptr;  // null: the world's interface system
    std::int32_t referenceDPI = 100;
    float referencePixelDrag = 8;
    bool runOnCreate = true;

    void Awake() override;
    // Sets the threshold for a density of `dpi` dots per inch (0 when the platform cannot tell).
    void ApplyForDensity(float dpi);
    int ThresholdFor(float dpi) const;
};

}  // namespace dh
