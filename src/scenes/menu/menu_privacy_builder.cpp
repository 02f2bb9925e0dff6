#include "scenes/menu/menu_privacy_builder.h"

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "scenes/services/privacy_templates.h"
#include "services/qx_cmp_manager.h"
#include "services/qx_cross_promo_spawner.h"
#include "services/qx_event_manager.h"
#include "services/qx_privacy_object_spawner.h"

namespace dh {

void BuildMenuPrivacy(World& world, Button& privacyButton) {
    World::CreationBatch batch(world);
    auto& spawner = BuildPrivacyCanvas(world);
    SceneObject& canvas = spawner.gameObject();
    // The menu is entered after the ad SDK has started, as the consent flow needs; it is also the
    // scene loaded behind the splash, where the cross-promotion popup is asked for.
    canvas.AddComponent<QXCMPManager>();
    canvas.AddComponent<QXCrossPromoSpawner>();
    privacyButton.onClick.AddListener(&spawner, [] {
        if (auto* hub = QXEventManager::Instance()) hub->OpenPrivacyPolicy.Invoke();
    });
}

}  // namespace dh
