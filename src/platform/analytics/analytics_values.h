/*
 * Each enum is paired with a constexpr switch that returns a view of a string literal, so the text
 * needs no allocation and stays valid for the whole run. The switches have no default label, which
 * lets a compiler that checks them warn when an enumerator is added without its text. The words
 * end up in records, so changing one makes new records differ from those already written.
 */
#pragma once
// The analytics service's own values for progression statuses, ad actions and ad types, with the
// text each has in records.

#include <string_view>

namespace dh {

enum class ProgressionStatus : unsigned char { Start, Complete, Fail };

enum class AdAction : unsigned char { Clicked, Show, FailedShow, RewardReceived };

enum class AnalyticsAdType : unsigned char { RewardedVideo, Interstitial, OfferWall, Banner };

constexpr std::string_view ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
    }
    // Reached only by a number outside the enum, such as 3 cast to ProgressionStatus, where Fail
    // is 2.
    return "unknown";
}

constexpr std::string_view AdActionName(AdAction action) {
    switch (action) {
        case AdAction::Clicked:
            return "clicked";
        case AdAction::Show:
            return "show";
        case AdAction::FailedShow:
            return "failed_show";
        case AdAction::RewardReceived:
            return "reward_received";
    }
    return "unknown";
}

constexpr std::string_view AnalyticsAdTypeName(AnalyticsAdType type) {
    switch (type) {
        case AnalyticsAdType::RewardedVideo:
            return "rewarded_video";
        case AnalyticsAdType::Interstitial:
            return "interstitial";
        case AnalyticsAdType::OfferWall:
            return "offer_wall";
        case AnalyticsAdType::Banner:
            return "banner";
    }
    return "unknown";
}

}  // namespace dh
