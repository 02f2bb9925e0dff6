#include "scenes/services/splash_scene.h"

#include "platform/core/world.h"
#include "scenes/event_system_builder.h"
#include "scenes/save_notice_builder.h"
#include "scenes/services/privacy_templates.h"
#include "scenes/services/service_root_builder.h"
#include "services/qx_privacy_object_spawner.h"

namespace dh {

void BuildSplashScene(World& world) {
    World::CreationBatch batch(world);
    BuildServiceObjects(world);
    BuildSaveNotice(world);
    BuildEventSystem(world);
    SceneObject& canvas = BuildServiceCanvas(world, "Privacy Canvas", kPrivacyCanvasOrder);
    auto& spawner = canvas.AddComponent<QXPrivacyObjectSpawner>();
    spawner.PortraitStartUI = StartPrivacyTemplate(true);
    spawner.LandscapeStartUI = StartPrivacyTemplate(false);
    spawner.PortraitMenuUI = MenuPrivacyTemplate(true);
    spawner.LandscapeMenuUI = MenuPrivacyTemplate(false);
}

}  // namespace dh
