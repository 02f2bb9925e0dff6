#pragma once
// The outside services the publisher layer talks to, handed over by the host as one world system:
// the ad mediation SDK, the analytics SDK, the cross-promotion package, the system's web-address
// opener and the engine's own usage-analytics switches. Any of them may be missing; the service
// components then skip what needs it.

#include <functional>
#include <string_view>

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
    // Opens a web address the caller has already checked (see privacy_url.h).
    std::function<void(std::string_view)> openUrl;
    EngineUsageAnalytics usage;

    static ServicePlatform* Of(const World& world);
};

}  // namespace dh
