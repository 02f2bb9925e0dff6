#include "services/service_screens.h"

#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "services/qx_screen_data.h"
#include "services/qx_sdk_ui_settings.h"

namespace dh {

SceneObject& PlaceScreen(World& world, const SceneTemplate& tmpl, SceneObject& parent) {
    SceneObject& screen = world.Instantiate(tmpl, &parent);
    RectTransform* rect = screen.GetComponent<RectTransform>();
    if (!rect) rect = &screen.AddComponent<RectTransform>();
    rect->Stretch();
    screen.transform().SetLocalScale({1, 1, 1});
    return screen;
}

void PictureOrColor(Image& image, const std::string& picture, Color color) {
    if (!picture.empty()) {
        image.sprite = picture;
        image.color = Color::White();
    } else {
        image.color = color;
    }
}

void DressPrivacyDialog(QXPrivacyDialogData& data, const QXSDKUISettings& ui) {
    if (data.Background) PictureOrColor(*data.Background, ui.PrivacyDialogBGSprite, ui.PrivacyDialogBGColor);
    if (data.AcceptButton)
        PictureOrColor(*data.AcceptButton, ui.PrivacyAcceptButtonSprite, ui.PrivacyAcceptButtonColor);
    if (data.CloseButton)
        PictureOrColor(*data.CloseButton, ui.PrivacyCloseButtonSprite, ui.PrivacyCloseButtonColor);
    if (data.AcceptButtonText) data.AcceptButtonText->color = ui.PrivacyAcceptButtonTextColor;
    if (data.LinkButtonText) data.LinkButtonText->color = ui.PrivacyLinkButtonTextColor;
    if (data.TitleText) data.TitleText->color = ui.PrivacyTextColor;
    if (data.BodyText) data.BodyText->color = ui.PrivacyTextColor;
    if (!ui.PrivacyFont.empty())
        for (const Ref<TextLabel>& label :
             {data.AcceptButtonText, data.LinkButtonText, data.TitleText, data.BodyText})
            if (label) label->fontName = ui.PrivacyFont;
}

void DressSplashScreen(QXSplashScreenData& data, const QXSDKUISettings& ui) {
    if (data.Background) PictureOrColor(*data.Background, ui.SplashScreenBGSprite, ui.SplashScreenBGColor);
    if (data.Logo) {
        if (!ui.SplashScreenGameLogo.empty()) {
            data.Logo->sprite = ui.SplashScreenGameLogo;
            data.Logo->preserveAspect = true;
        } else {
            data.Logo->gameObject().SetActive(false);
        }
    }
    if (data.ProgressBGBar)
        PictureOrColor(*data.ProgressBGBar, ui.SplashProgressBarBGSprite, ui.SplashProgressBarBGColor);
    if (data.ProgressFillBar)
        PictureOrColor(*data.ProgressFillBar, ui.SplashProgressBarFillSprite, ui.SplashProgressBarFillColor);
    if (data.ProgressBarText) {
        data.ProgressBarText->color = ui.SplashProgressBarTextColor;
        if (!ui.SplashFont.empty()) data.ProgressBarText->fontName = ui.SplashFont;
    }
}

}  // namespace dh
