#pragma once
// What the services ask of the ad mediation SDK. The real SDK does not exist here; the simulated
// network stands in for it. Header only, so game code can hold one without linking dh_ads.

#include <string_view>

#include "platform/ads/ad_kind.h"

namespace dh {

class AdNetwork {
  public:
    virtual ~AdNetwork() = default;

    // Whether a loaded ad of the kind waits to be shown for the ad unit.
    virtual bool IsAdReady(AdKind kind, std::string_view adUnitId) = 0;
    // Shows the waiting ad of the kind, with no placement and no custom data. What became of it
    // arrives later as the network's reports.
    virtual void ShowAd(AdKind kind, std::string_view adUnitId) = 0;
    virtual void ShowBanner(std::string_view adUnitId) = 0;
    virtual void HideBanner(std::string_view adUnitId) = 0;
};

}  // namespace dh
