#include "services/qx_sdk_settings.h"

#include "platform/assets/json_reader.h"

namespace dh {

QXSDK_Settings QXSDK_Settings::FromJson(const JsonReader& json) {
    json.OnlyFields({"isPortrait",        "GameName",
                     "Platform",          "gameID",
                     "enableAds",         "AccountKey",
                     "enableBannerAds",   "showBannerAdAtStart",
                     "BannerPosition",    "BannerID",
                     "enableAppOpenAds",  "appOpenCooldown",
                     "AppOpenID",         "enableInterstitialAds",
                     "InterstitialID",    "InterstitialRetries",
                     "enableRewardedAds", "RewardedID",
                     "RewardedRetries",   "PrivacyPolicyURL"});
    QXSDK_Settings s;
    s.isPortrait = json.BoolOr("isPortrait", s.isPortrait);
    s.GameName = json.StringOr("GameName", s.GameName);
    if (json.Has("Platform")) s.Platform = static_cast<GamePlatform>(json.IntInRange("Platform", 0, 1));
    s.gameID = json.StringOr("gameID", s.gameID);
    s.enableAds = json.BoolOr("enableAds", s.enableAds);
    s.AccountKey = json.StringOr("AccountKey", s.AccountKey);
    s.enableBannerAds = json.BoolOr("enableBannerAds", s.enableBannerAds);
    s.showBannerAdAtStart = json.BoolOr("showBannerAdAtStart", s.showBannerAdAtStart);
    if (json.Has("BannerPosition"))
        s.BannerPosition = static_cast<dh::BannerPosition>(json.IntInRange("BannerPosition", 0, 8));
    s.BannerID = json.StringOr("BannerID", s.BannerID);
    s.enableAppOpenAds = json.BoolOr("enableAppOpenAds", s.enableAppOpenAds);
    if (json.Has("appOpenCooldown")) s.appOpenCooldown = json.FloatAtLeast("appOpenCooldown", 0);
    s.AppOpenID = json.StringOr("AppOpenID", s.AppOpenID);
    s.enableInterstitialAds = json.BoolOr("enableInterstitialAds", s.enableInterstitialAds);
    s.InterstitialID = json.StringOr("InterstitialID", s.InterstitialID);
    if (json.Has("InterstitialRetries")) s.InterstitialRetries = json.IntAtLeast("InterstitialRetries", 0);
    s.enableRewardedAds = json.BoolOr("enableRewardedAds", s.enableRewardedAds);
    s.RewardedID = json.StringOr("RewardedID", s.RewardedID);
    if (json.Has("RewardedRetries")) s.RewardedRetries = json.IntAtLeast("RewardedRetries", 0);
    s.PrivacyPolicyURL = json.StringOr("PrivacyPolicyURL", s.PrivacyPolicyURL);
    return s;
}

}  // namespace dh
