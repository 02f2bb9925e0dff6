#include "services/qx_sdk_ui_settings.h"

#include "platform/assets/json_reader.h"

namespace dh {

namespace {

// [r, g, b, a] with each part in 0..1 (the engine's byte colours do not fit these values).
void ColorField(const JsonReader& json, std::string_view name, Color& out) {
    if (!json.Has(name)) return;
    const JsonArray parts4 = json.Array(name);
    // The count is checked before the loop reads four elements. A three-part colour such as [1, 0,
    // 0] is refused, not given an assumed alpha.
    if (parts4.Size() != 4) json.Fail(name, "[r, g, b, a] with each part from 0 to 1");
    float parts[4];
    for (size_t i = 0; i < 4; ++i) {
        const float v = parts4[i].AsFloat();
        // Both ends are allowed. [1, 0.5, 0, 1] passes, while a byte-style [255, 128, 0, 255] is
        // refused at its first part because 255 is above 1.
        if (v < 0 || v > 1) json.Fail(name, "[r, g, b, a] with each part from 0 to 1");
        parts[i] = v;
    }
    // Written in one go from the local array, once the four parts have been checked.
    out = {parts[0], parts[1], parts[2], parts[3]};
}

void NameField(const JsonReader& json, std::string_view name, std::string& out) {
    if (!json.Has(name)) return;
    // Empty means unset; anything else must be a resource name.
    if (json.String(name).empty()) {
        // An empty string clears the target, whereas an absent field keeps it. The name defaults
        // are all empty now, so the two differ only if one gains a value.
        out.clear();
        return;
    }
    out = json.ResourceName(name);
}

}  // namespace

QXSDKUISettings QXSDKUISettings::FromJson(const JsonReader& json) {
    json.OnlyFields({"PrivacyDialogBGSprite", "PrivacyDialogBGColor", "PrivacyTextColor",
                     "PrivacyAcceptButtonSprite", "PrivacyAcceptButtonColor", "PrivacyAcceptButtonTextColor",
                     "PrivacyLinkButtonTextColor", "PrivacyCloseButtonSprite", "PrivacyCloseButtonColor",
                     "PrivacyFont", "SplashScreenBGSprite", "SplashScreenBGColor", "SplashScreenGameLogo",
                     "SplashProgressBarBGSprite", "SplashProgressBarBGColor", "SplashProgressBarFillSprite",
                     "SplashProgressBarFillColor", "SplashProgressBarTextColor", "SplashFont"});
    QXSDKUISettings s;
    NameField(json, "PrivacyDialogBGSprite", s.PrivacyDialogBGSprite);
    ColorField(json, "PrivacyDialogBGColor", s.PrivacyDialogBGColor);
    ColorField(json, "PrivacyTextColor", s.PrivacyTextColor);
    NameField(json, "PrivacyAcceptButtonSprite", s.PrivacyAcceptButtonSprite);
    ColorField(json, "PrivacyAcceptButtonColor", s.PrivacyAcceptButtonColor);
    ColorField(json, "PrivacyAcceptButtonTextColor", s.PrivacyAcceptButtonTextColor);
    ColorField(json, "PrivacyLinkButtonTextColor", s.PrivacyLinkButtonTextColor);
    NameField(json, "PrivacyCloseButtonSprite", s.PrivacyCloseButtonSprite);
    ColorField(json, "PrivacyCloseButtonColor", s.PrivacyCloseButtonColor);
    NameField(json, "PrivacyFont", s.PrivacyFont);
    NameField(json, "SplashScreenBGSprite", s.SplashScreenBGSprite);
    ColorField(json, "SplashScreenBGColor", s.SplashScreenBGColor);
    NameField(json, "SplashScreenGameLogo", s.SplashScreenGameLogo);
    NameField(json, "SplashProgressBarBGSprite", s.SplashProgressBarBGSprite);
    ColorField(json, "SplashProgressBarBGColor", s.SplashProgressBarBGColor);
    NameField(json, "SplashProgressBarFillSprite", s.SplashProgressBarFillSprite);
    ColorField(json, "SplashProgressBarFillColor", s.SplashProgressBarFillColor);
    ColorField(json, "SplashProgressBarTextColor", s.SplashProgressBarTextColor);
    NameField(json, "SplashFont", s.SplashFont);
    return s;
}

}  // namespace dh
