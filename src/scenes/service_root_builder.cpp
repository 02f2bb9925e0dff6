#include "scenes/service_root_builder.h"

#include "platform/core/world.h"
#include "services/keep_first_service_root.h"
#include "services/qx_ad_manager.h"
#include "services/qx_analytics_manager.h"

namespace dh {

SceneObject& BuildServiceObjects(World& world) {
    if (auto* live = KeepFirstServiceRoot::Instance()) return live->gameObject();
    World::CreationBatch batch(world);
    SceneObject& root = world.CreateObject("QXSDK");
    // First, so that a copy made some other way removes itself before its managers are created.
    root.AddComponent<KeepFirstServiceRoot>();
    root.AddComponent<QXAdManager>();
    root.AddComponent<QXAnalyticsManager>();
    return root;
}

}  // namespace dh
