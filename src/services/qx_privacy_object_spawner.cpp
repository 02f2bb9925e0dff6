#include "services/qx_privacy_object_spawner.h"

#include "platform/core/world.h"
#include "platform/log/log.h"
#include "services/privacy_policy_base.h"
#include "services/qx_event_manager.h"
#include "services/qx_screen_data.h"
#include "services/qx_sdk.h"
#include "services/service_platform.h"
#include "services/service_screens.h"

namespace dh {

void QXPrivacyObjectSpawner::Awake() {
    if (world().activeSceneName() != "QX_SplashScreen") return;
    world().log().Info("QXSDK: switching the engine's own analytics tracking off");
    if (ServicePlatform* platform = ServicePlatform::Of(world()))
        platform->usage = {.initializeOnStartup = false,
                           .enabled = false,
                           .performanceReporting = false,
                           .limitUserTracking = true,
                           .deviceStatistics = false};
    isSplashScene = true;
}

void QXPrivacyObjectSpawner::Start() {
    if (auto* hub = QXEventManager::Instance(world()))
        hub->OpenPrivacyPolicy.AddListener(this, &QXPrivacyObjectSpawner::ShowPrivacyUI);
}

void QXPrivacyObjectSpawner::ShowPrivacyUI() {
    // An empty reference, before the first request or after the panel is destroyed, falls through
    // to building a new one.
    if (SceneObject* panel = PrivacyPolicyUI.Get()) {
        if (auto* policy = panel->GetComponent<PrivacyPolicyBase>()) policy->OpenPolicyPanel();
        return;
    }
    SpawnPrivacyPolicy();
}

void QXPrivacyObjectSpawner::SpawnPrivacyPolicy() {
    const bool portrait = Qarvex::QXSDK::Settings().isPortrait;
    const SceneTemplate& tmpl = isSplashScene ? (portrait ? PortraitStartUI : LandscapeStartUI)
                                              : (portrait ? PortraitMenuUI : LandscapeMenuUI);
    if (!tmpl) return;
    SceneObject& panel = PlaceScreen(world(), tmpl, gameObject());
    PrivacyPolicyUI = ObjectRef(&panel);
    if (auto* data = panel.GetComponent<QXPrivacyDialogData>())
        DressPrivacyDialog(*data, Qarvex::QXSDK::UISettings());
}

}  // namespace dh
