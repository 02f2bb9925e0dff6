#pragma once
// The service UI settings asset ("QXSDK/QX SDK UI Setting"): pictures, colours and fonts the
// privacy panels and the splash screen are dressed with. Colours are [r, g, b, a], each 0 to 1;
// pictures and fonts are resource names, empty when unset. Every field is optional.

#include <string>

#include "platform/math/vec.h"

namespace dh {

class JsonReader;

inline constexpr const char* kServiceUISettingsResource = "QXSDK/QX SDK UI Setting";

struct QXSDKUISettings {
    std::string PrivacyDialogBGSprite;
    Color PrivacyDialogBGColor{0.85490197f, 0.64705884f, 0.1254902f, 1};
    Color PrivacyTextColor{0, 0, 0, 1};
    std::string PrivacyAcceptButtonSprite;
    Color PrivacyAcceptButtonColor{0.2660069f, 0.7490194f, 0.3430089f, 1};
    Color PrivacyAcceptButtonTextColor{0.8773585f, 0.8773585f, 0.8773585f, 1};
    Color PrivacyLinkButtonTextColor{0, 0.1677492f, 0.7490195f, 1};
    std::string PrivacyCloseButtonSprite;
    Color PrivacyCloseButtonColor{1, 1, 1, 1};
    std::string PrivacyFont;
    std::string SplashScreenBGSprite;
    Color SplashScreenBGColor{1, 1, 1, 1};
    std::string SplashScreenGameLogo;
    std::string SplashProgressBarBGSprite;
    Color SplashProgressBarBGColor{0, 0, 0, 1};
    std::string SplashProgressBarFillSprite;
    Color SplashProgressBarFillColor{0, 0.3596484f, 0.7490198f, 1};
    Color SplashProgressBarTextColor{1, 1, 1, 1};
    std::string SplashFont;

    static QXSDKUISettings FromJson(const JsonReader& json);
};

}  // namespace dh
