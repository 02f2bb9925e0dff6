#pragma once
// The service event hub: how the service components tell each other that the services should
// start, that an SDK is ready, that consent changed, or that a splash screen or the privacy panel
// is wanted. It lives on the persistent service root, so handlers added by the services started in
// the splash scene are on the hub every later scene raises on. Handlers of destroyed components are
// skipped. Raising writes {"type": "event", "hub": "service", "name": ...} to the trace.

#include "platform/core/component.h"
#include "platform/core/hub_event.h"
#include "platform/core/single_instance.h"

namespace dh {

class QXEventManager : public Component, public SingleInstance<QXEventManager> {
  public:
    void Awake() override;

    // In declared order.
    HubEvent InitializeServices{"service", "InitializeServices"};
    HubEvent AdNetworkLoaded{"service", "AdNetworkLoaded"};
    HubEvent AnalyticsLoaded{"service", "AnalyticsLoaded"};
    HubEvent AllSDKsLoaded{"service", "AllSDKsLoaded"};
    HubEvent ConsentStatusChanged{"service", "ConsentStatusChanged"};
    HubEvent OpenPrivacyPolicy{"service", "OpenPrivacyPolicy"};
    HubFloatEvent ShowSplashScreenForInterval{"service", "ShowSplashScreenForInterval"};
    HubEvent ShowSplashScreenAtStart{"service", "ShowSplashScreenAtStart"};
    HubEvent OnCrossPromoLoaded{"service", "OnCrossPromoLoaded"};

    static const char* const kEventNames[9];
};

}  // namespace dh
