// Dressing the service screens from the UI settings.

#include <gmock/gmock.h>

#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"
#include "scenes/services/privacy_templates.h"
#include "scenes/services/qx_splash_templates.h"
#include "services/qx_screen_data.h"
#include "services/qx_sdk_ui_settings.h"
#include "services/service_screens.h"

namespace dh::testing {
namespace {

// Places service screens from their templates under a plain parent object, applies the UI settings
// to them and reads the result back from the images and labels. The data component on each placed
// screen holds the references through which the dressing functions reach its parts. Settings are
// changed between two dressings in the same test, so the first shows the look without a picture or
// font and the second the look with one. No frames are stepped, as dressing takes effect at once.
struct ScreenDressingTest : ::testing::Test {
    Log log;
    MemoryKeyValueStore prefs;
    // Built from log and prefs, so it stands after them: members are constructed in this order and
    // destroyed in reverse.
    World world{{log, prefs}, 1};
    QXSDKUISettings ui;
    SceneObject* parent = nullptr;
    void SetUp() override { parent = &world.CreateObject("Parent"); }
};

TEST_F(ScreenDressingTest, PictureIsDrawnWhiteOtherwiseTheColourApplies) {
    struct Case {
        const char* picture;
        Color color;
        const char* expectedSprite;
        Color expectedColor;
    };
    const Color gold{0.85f, 0.65f, 0.12f, 1};
    // The first row keeps the image's sprite and takes gold. The second replaces the sprite and is
    // drawn white instead of gold, because the colour multiplies the picture and would tint it.
    for (const Case& c : {Case{"", gold, "own", gold}, Case{"ui/panel", gold, "ui/panel", Color::White()}}) {
        Image& image = world.CreateObject("Image").AddComponent<Image>();
        // A sprite set beforehand makes a kept picture distinguishable from a replaced one.
        image.sprite = "own";
        PictureOrColor(image, c.picture, c.color);
        EXPECT_EQ(image.sprite, c.expectedSprite);
        EXPECT_EQ(image.color, c.expectedColor);
    }
}

TEST_F(ScreenDressingTest, PrivacyPanelTakesColoursAndKeepsItsFontWithoutOne) {
    SceneObject& panel = PlaceScreen(world, StartPrivacyTemplate(false), *parent);
    auto* data = panel.GetComponent<QXPrivacyDialogData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->CloseButton, nullptr) << "the first-run panel has no close button";
    // A copy, not a reference, so it still holds the template's font after the dressing.
    const std::string font = data->TitleText->fontName;
    DressPrivacyDialog(*data, ui);
    EXPECT_EQ(data->Background->color, ui.PrivacyDialogBGColor);
    EXPECT_EQ(data->AcceptButton->color, ui.PrivacyAcceptButtonColor);
    EXPECT_EQ(data->AcceptButtonText->color, ui.PrivacyAcceptButtonTextColor);
    EXPECT_EQ(data->LinkButtonText->color, ui.PrivacyLinkButtonTextColor);
    EXPECT_EQ(data->BodyText->color, ui.PrivacyTextColor);
    EXPECT_EQ(data->TitleText->fontName, font);

    ui.PrivacyFont = "fonts/serif";
    // With a picture set, the background must turn white although PrivacyDialogBGColor is
    // unchanged; the close button has none and takes its colour.
    ui.PrivacyDialogBGSprite = "ui/parchment";
    SceneObject& menu = PlaceScreen(world, MenuPrivacyTemplate(true), *parent);
    auto* menuData = menu.GetComponent<QXPrivacyDialogData>();
    // A missing button is allowed in the data: dressing has to cope with the first-run panel,
    // which lacks it, and still colour it here.
    ASSERT_NE(menuData->CloseButton, nullptr);
    DressPrivacyDialog(*menuData, ui);
    EXPECT_EQ(menuData->Background->color, Color::White());
    EXPECT_EQ(menuData->Background->sprite, "ui/parchment");
    EXPECT_EQ(menuData->CloseButton->color, ui.PrivacyCloseButtonColor);
    for (const Ref<TextLabel>& label :
         {menuData->AcceptButtonText, menuData->LinkButtonText, menuData->TitleText, menuData->BodyText})
        EXPECT_EQ(label->fontName, "fonts/serif");
}

TEST_F(ScreenDressingTest, SplashWithoutALogoPictureShowsNoLogo) {
    // Both orientations have their own layout, so each must supply the logo, the bar and its text
    // for the dressing to fill.
    for (bool portrait : {true, false}) {
        SceneObject& splash = PlaceScreen(world, SplashScreenTemplate(portrait), *parent);
        auto* data = splash.GetComponent<QXSplashScreenData>();
        ASSERT_NE(data, nullptr);
        DressSplashScreen(*data, ui);
        // The logo object is switched off, not just left without a picture, since an image without
        // a sprite could still draw as a plain block.
        EXPECT_FALSE(data->Logo->gameObject().activeSelf());
        EXPECT_EQ(data->ProgressFillBar->color, ui.SplashProgressBarFillColor);
        EXPECT_EQ(data->ProgressBGBar->color, ui.SplashProgressBarBGColor);
        EXPECT_EQ(data->ProgressBarText->color, ui.SplashProgressBarTextColor);
        EXPECT_NE(data->LoadingBar.Get(), nullptr);
    }
    ui.SplashScreenGameLogo = "ui/logo";
    SceneObject& splash = PlaceScreen(world, SplashScreenTemplate(false), *parent);
    auto* data = splash.GetComponent<QXSplashScreenData>();
    DressSplashScreen(*data, ui);
    EXPECT_TRUE(data->Logo->gameObject().activeSelf());
    EXPECT_EQ(data->Logo->sprite, "ui/logo");
    // Keeps the logo's proportions whatever the shape of the box the layout gives it.
    EXPECT_TRUE(data->Logo->preserveAspect);
}

}  // namespace
}  // namespace dh::testing
