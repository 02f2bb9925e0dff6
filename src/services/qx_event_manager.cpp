/*
 * Registers the service hub and connects its events to the world's trace.
 */
#include "services/qx_event_manager.h"

#include "platform/core/world.h"

namespace dh {

const char* const QXEventManager::kEventNames[9] = {
    "InitializeServices",   "AdNetworkLoaded",   "AnalyticsLoaded",
    "AllSDKsLoaded",        "ConsentStatusChanged", "OpenPrivacyPolicy",
    "ShowSplashScreenForInterval", "ShowSplashScreenAtStart", "OnCrossPromoLoaded"};

void QXEventManager::Awake() {
    // A rejected copy stops here, leaving its own events without a trace.
    if (!RegisterInstance(this)) return;  // the live hub serves this scene
    Trace* trace = &world().trace();
    for (auto* e : {&InitializeServices, &AdNetworkLoaded, &AnalyticsLoaded, &AllSDKsLoaded, &ConsentStatusChanged,
                    &OpenPrivacyPolicy, &ShowSplashScreenAtStart, &OnCrossPromoLoaded})
        e->SetTrace(trace);
    // Set apart from the loop because this event has another type and cannot share its pointer
    // list.
    ShowSplashScreenForInterval.SetTrace(trace);
}

}  // namespace dh
