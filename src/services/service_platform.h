#pragma once
// The outside services the publisher layer talks to, handed over by the host as one world system:
// the ad mediation SDK, the analytics SDK, the cross-promotion package and the engine's own
// usage-analytics switches (web addresses go through the engine's opener, platform/input). Any of them may be
// missing; the service components then skip what needs it.

#include "platform/core/world_system.h"

namespace dh {

class AdNetwork;
class AnalyticsSdk;
class CrossPromo;
class World;

// The engine's built-in usage analytics.
struct EngineUsageAnalytics {
    bool initializeOnStartup = true;
    bool enabled = true;
    bool performanceReporting = true;
    bool limitUserTracking = false;
    bool deviceStatistics = true;
};

class ServicePlatform : public WorldSystem {
  public:
    AdNetwork* ads = nullptr;
    AnalyticsSdk* analytics = nullptr;
    CrossPromo* crossPromo = nullptr;
    EngineUsageAnalytics usage;

    static ServicePlatform* Of(const World& world);
};

}  // namespace dh
