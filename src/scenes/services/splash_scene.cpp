/*
 * Builds the first scene's objects inside one creation batch: the services, then the save notice,
 * the event system and the privacy canvas.
 */
#include "scenes/services/splash_scene.h"

#include "platform/core/world.h"
#include "scenes/event_system_builder.h"
#include "scenes/save_notice_builder.h"
#include "scenes/services/privacy_templates.h"
#include "scenes/services/service_root_builder.h"

namespace dh {

void BuildSplashScene(World& world) {
    World::CreationBatch batch(world);
    BuildServiceObjects(world);
    BuildSaveNotice(world);
    BuildEventSystem(world);
    BuildPrivacyCanvas(world);
}

}  // namespace dh
