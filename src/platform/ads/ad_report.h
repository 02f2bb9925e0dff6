#pragma once
// What the ad network reports about its ads, one kind of report per value. A report names the ad
// kind (the banner has its own value) and the ad unit it is about.

#include <functional>
#include <string>
#include <string_view>

namespace dh {

enum class AdReportSource : unsigned char { Interstitial, Rewarded, AppOpen, Banner };

enum class AdReportKind : unsigned char {
    Loaded,
    LoadFailed,
    Displayed,
    Clicked,
    Hidden,
    DisplayFailed,
    RewardReceived,
    RevenuePaid,
    Expanded,
    Collapsed,
};

struct AdReport {
    AdReportSource source = AdReportSource::Interstitial;
    AdReportKind kind = AdReportKind::Loaded;
    std::string adUnitId;
};

using AdReportHandler = std::function<void(const AdReport&)>;

// Where the network places the user for consent rules.
enum class UserGeography : unsigned char { Unknown, Gdpr, Other };

std::string_view AdReportKindName(AdReportKind kind);
std::string_view UserGeographyName(UserGeography geography);

}  // namespace dh
