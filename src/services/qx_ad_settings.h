#pragma once
// The ad part of the service settings, as the ads manager copies it when the services start.
// Field names and defaults are those of the service settings asset.

#include <string>

#include "platform/ads/banner_position.h"

namespace dh {

struct QXAdSettings {
    bool enableAds = true;
    bool enableBannerAds = true;
    dh::BannerPosition BannerPosition = dh::BannerPosition::TopLeft;
    std::string BannerID;
    bool enableAppOpenAds = true;
    std::string AppOpenID;
    bool enableInterstitialAds = true;
    std::string InterstitialID;
    int InterstitialRetries = 10;
    bool enableRewardedAds = true;
    std::string RewardedID;
    int RewardedRetries = 10;
};

}  // namespace dh
