#include "presentation/adaptive_drag_threshold.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/camera/screen.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/ui/ui_system.h"

namespace dh {

void AdaptiveDragThreshold::Awake() {
    if (runOnCreate) ApplyForDensity(Screen::Of(world()).dpi());
}

int AdaptiveDragThreshold::ThresholdFor(float dpi) const {
    // nearbyint rounds an exact half to the even neighbour (the default rounding mode).
    const float pixels = std::nearbyint(referencePixelDrag * (dpi / static_cast<float>(referenceDPI)));
    if (!(pixels > 0)) return 0;  // also not-a-number
    constexpr float kMax = static_cast<float>(std::numeric_limits<int>::max() / 2);
    return pixels >= kMax ? static_cast<int>(kMax) : static_cast<int>(pixels);
}

void AdaptiveDragThreshold::ApplyForDensity(float dpi) {
    // Without a positive reference density there is no scale; keep the current threshold.
    if (referenceDPI <= 0) {
        world().log().Error("AdaptiveDragThreshold: referenceDPI must be positive (found " +
                            std::to_string(referenceDPI) + "); drag threshold left unchanged");
        return;
    }
    UiSystem& ui = eventSystem ? *eventSystem : UiSystem::Of(world());
    ui.SetDragThreshold(ThresholdFor(dpi));
}

}  // namespace dh
