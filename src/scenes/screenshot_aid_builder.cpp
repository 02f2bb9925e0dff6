#include "scenes/screenshot_aid_builder.h"

#include "platform/core/world.h"
#include "presentation/screenshot_manager.h"

namespace dh {

ScreenshotManager& BuildScreenshotAid(World& world) {
    ScreenshotManager& aid = world.CreateObject("Screenshots").AddComponent<ScreenshotManager>();
    // A played scene keeps its speed: the quarter-speed start is for scenes made to be filmed.
    aid.slowMotion = false;
    return aid;
}

}  // namespace dh
