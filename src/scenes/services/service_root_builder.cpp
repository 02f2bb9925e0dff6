#include "scenes/services/service_root_builder.h"

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "scenes/services/qx_splash_templates.h"
#include "scenes/ui_widgets.h"
#include "services/qx_ad_manager.h"
#include "services/qx_analytics_manager.h"
#include "services/qx_event_manager.h"
#include "services/qx_sdk.h"
#include "services/qx_splash_screen_manager.h"

namespace dh {

SceneObject& BuildServiceCanvas(World& world, const char* name, int sortingOrder, SceneObject* parent) {
    SceneObject& o = widgets::MakeScreenCanvas(world, name, sortingOrder, parent).gameObject();
    o.AddComponent<RectTransform>().Stretch();
    return o;
}

SceneObject& BuildServiceObjects(World& world) {
    if (auto* live = KeepFirstServiceRoot::Instance()) return live->gameObject();
    World::CreationBatch batch(world);
    SceneObject& root = world.CreateObject("QXSDK");
    // First, so that a copy made some other way removes itself before its managers are created.
    root.AddComponent<Qarvex::QXSDK>();
    // The hub before the managers: they add their handlers to it as they start.
    root.AddComponent<QXEventManager>();
    root.AddComponent<QXAdManager>();
    root.AddComponent<QXAnalyticsManager>();
    SceneObject& splashCanvas = BuildServiceCanvas(world, "Splash Canvas", kSplashCanvasOrder, &root);
    auto& splash = splashCanvas.AddComponent<QXSplashScreenManager>();
    splash.SplashScreenPortraitTemplate = SplashScreenTemplate(true);
    splash.SplashScreenLandscapeTemplate = SplashScreenTemplate(false);
    return root;
}

}  // namespace dh
