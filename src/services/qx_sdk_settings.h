#pragma once
// The service settings asset ("QXSDK/QX SDK Setting"): ad switches and ad-unit ids, the ad account
// key, retry seeds, app-open cooldown, orientation and the privacy-policy address. Every field is
// optional in the file and takes the default below; an unknown or mistyped field is an AssetError
// naming the file and the field.
//
// AccountKey is a credential: nothing logs, traces or shows it.

#include <string>

#include "services/qx_ad_settings.h"

namespace dh {

class JsonReader;

enum class GamePlatform : int { Android = 0, iOS = 1 };

inline constexpr const char* kServiceSettingsResource = "QXSDK/QX SDK Setting";

struct QXSDK_Settings : QXAdSettings {
    bool isPortrait = false;
    std::string GameName;
    GamePlatform Platform = GamePlatform::Android;
    std::string gameID;
    std::string AccountKey;
    bool showBannerAdAtStart = true;
    double appOpenCooldown = 150;
    std::string PrivacyPolicyURL = "https://duelhall.example/privacy";

    static QXSDK_Settings FromJson(const JsonReader& json);
};

}  // namespace dh
