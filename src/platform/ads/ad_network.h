#pragma once
// What the services ask of the ad mediation SDK. The real SDK does not exist here; the simulated
// network stands in for it. Reports (initialised, loaded, hidden, ...) arrive on the main thread in
// a later frame, never inside the call that caused them. Header only, so game code can hold one
// without linking dh_ads. Only the show calls must be given; a network that leaves out the rest
// never initialises, loads or reports (enough for code that only shows ads).

#include <functional>
#include <string_view>

#include "platform/ads/ad_kind.h"
#include "platform/ads/ad_report.h"
#include "platform/ads/banner_position.h"
#include "platform/math/vec.h"

namespace dh {

class AdNetwork {
  public:
    virtual ~AdNetwork() = default;

    // --- start-up ---
    virtual void SetHasUserConsent(bool /*consent*/) {}
    // A credential: implementations never log or show it.
    virtual void SetSdkKey(std::string_view /*key*/) {}
    // Called once, later, when the SDK has initialised after Initialize.
    virtual void SetInitializedHandler(std::function<void()> /*handler*/) {}
    virtual void Initialize() {}

    // --- full-screen ads ---
    // Whether a loaded ad of the kind waits to be shown for the ad unit.
    virtual bool IsAdReady(AdKind kind, std::string_view adUnitId) = 0;
    virtual void LoadAd(AdKind /*kind*/, std::string_view /*adUnitId*/) {}
    // Shows the waiting ad of the kind, with no placement and no custom data. What became of it
    // arrives later as the network's reports.
    virtual void ShowAd(AdKind kind, std::string_view adUnitId) = 0;
    // Where the reports about one source go; set once per source, replaced if set again.
    virtual void SetReportHandler(AdReportSource /*source*/, AdReportHandler /*handler*/) {}

    // --- banner ---
    // Creates the banner and starts loading it; its reports go to the banner handler.
    virtual void CreateBanner(std::string_view /*adUnitId*/, BannerPosition /*position*/) {}
    virtual void SetBannerExtraParameter(std::string_view /*adUnitId*/, std::string_view /*key*/,
                                         std::string_view /*value*/) {}
    virtual void SetBannerBackgroundColor(std::string_view /*adUnitId*/, Color /*color*/) {}
    virtual void ShowBanner(std::string_view adUnitId) = 0;
    virtual void HideBanner(std::string_view adUnitId) = 0;

    // --- consent ---
    virtual UserGeography userGeography() const { return UserGeography::Unknown; }
    // Shows the network's own consent flow to an existing user; `done` gets whether it failed.
    virtual void ShowConsentFlow(std::function<void(bool failed)> /*done*/) {}
};

}  // namespace dh
