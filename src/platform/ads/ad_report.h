#pragma once
// What the ad network reports about its ads, one kind of report per value. A report names the ad
// kind (the banner has its own value) and the ad unit it is about.

#include <functional>
#include <string>
#include <string_view>

#include "platform/ads/ad_kind.h"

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

// The report source of a full-screen ad kind.
constexpr AdReportSource AdReportSourceOf(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return AdReportSource::Interstitial;
        case AdKind::Rewarded:
            return AdReportSource::Rewarded;
        case AdKind::AppOpen:
            return AdReportSource::AppOpen;
    }
    return AdReportSource::Interstitial;
}

std::string_view AdReportKindName(AdReportKind kind);
std::string_view UserGeographyName(UserGeography geography);

}  // namespace dh
