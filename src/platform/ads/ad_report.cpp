/*
 * Turns ad report kinds and user geographies into fixed lower-case names. Both functions return
 * views of string literals, so the result stays valid for the whole run and needs no copy.
 */
#include "platform/ads/ad_report.h"

namespace dh {

std::string_view AdReportKindName(AdReportKind kind) {
    switch (kind) {
        case AdReportKind::Loaded:
            return "loaded";
        case AdReportKind::LoadFailed:
            return "load_failed";
        case AdReportKind::Displayed:
            return "displayed";
        case AdReportKind::Clicked:
            return "clicked";
        case AdReportKind::Hidden:
            return "hidden";
        case AdReportKind::DisplayFailed:
            return "display_failed";
        case AdReportKind::RewardReceived:
            return "reward_received";
        case AdReportKind::RevenuePaid:
            return "revenue_paid";
        case AdReportKind::Expanded:
            return "expanded";
        case AdReportKind::Collapsed:
            return "collapsed";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. With no default
    // case, a compiler can warn when a new kind has no name.
    return "unknown";
}

std::string_view UserGeographyName(UserGeography geography) {
    switch (geography) {
        case UserGeography::Unknown:
            return "unknown";
        case UserGeography::Gdpr:
            return "gdpr";
        case UserGeography::Other:
            return "other";
    }
    // An out-of-range value reads the same as UserGeography::Unknown.
    return "unknown";
}

}  // namespace dh
