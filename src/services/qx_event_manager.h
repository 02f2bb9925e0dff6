#pragma once
// The service event hub: how the service components tell each other that the services should
// start, that an SDK is ready, that consent changed, or that a splash screen or the privacy panel
// is wanted. It lives on the persistent service root, so handlers added by the services started in
// the splash scene are on the hub every later scene raises on. Handlers of destroyed components are
// skipped. Raising writes {"type": "event", "hub": "service", "name": ...} to the trace.

#include <tuple>

#include "platform/core/component.h"
#include "platform/core/hub_event.h"
#include "platform/core/single_instance.h"

namespace dh {

class QXEventManager : public Component, public SingleInstance<QXEventManager> {
  public:
    QXEventManager() { NameHubEvents(*this, "service"); }
    void Awake() override;

    HubEvent InitializeServices;
    HubEvent AdNetworkLoaded;
    HubEvent AnalyticsLoaded;
    HubEvent AllSDKsLoaded;
    HubEvent ConsentStatusChanged;
    HubEvent OpenPrivacyPolicy;
    HubFloatEvent ShowSplashScreenForInterval;
    HubEvent ShowSplashScreenAtStart;
    HubEvent OnCrossPromoLoaded;

    // Every event once, by its name in the trace and in tools.
    static constexpr auto Events() {
        return std::tuple{
            HubEntry{"InitializeServices", &QXEventManager::InitializeServices},
            HubEntry{"AdNetworkLoaded", &QXEventManager::AdNetworkLoaded},
            HubEntry{"AnalyticsLoaded", &QXEventManager::AnalyticsLoaded},
            HubEntry{"AllSDKsLoaded", &QXEventManager::AllSDKsLoaded},
            HubEntry{"ConsentStatusChanged", &QXEventManager::ConsentStatusChanged},
            HubEntry{"OpenPrivacyPolicy", &QXEventManager::OpenPrivacyPolicy},
            HubEntry{"ShowSplashScreenForInterval", &QXEventManager::ShowSplashScreenForInterval},
            HubEntry{"ShowSplashScreenAtStart", &QXEventManager::ShowSplashScreenAtStart},
            HubEntry{"OnCrossPromoLoaded", &QXEventManager::OnCrossPromoLoaded},
        };
    }
};

}  // namespace dh
