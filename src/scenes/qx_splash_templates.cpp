/*
 * Supplies the splash screen as a named template whose function builds the object tree when it is
 * called. The root carries a QXSplashScreenData component, and each part that later code may
 * change is stored in its fields as it is made. The orientation is captured by value, so the
 * function stays valid after SplashScreenTemplate returns.
 */
#include "scenes/qx_splash_templates.h"

#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"
#include "scenes/ui_widgets.h"
#include "services/qx_screen_data.h"

namespace dh {

SceneTemplate SplashScreenTemplate(bool portrait) {
    return {portrait ? "Splash Portrait" : "Splash Landscape",
            [portrait](World& world, SceneObject* parent) -> SceneObject& {
                using namespace widgets;
                SceneObject& root = world.CreateObject("Splash Screen", parent);
                root.AddComponent<RectTransform>().Stretch();
                auto& data = root.AddComponent<QXSplashScreenData>();

                SceneObject& bg = world.CreateObject("Background", &root);
                bg.AddComponent<RectTransform>().Stretch();
                data.Background = &bg.AddComponent<Image>();  // also keeps touches off the game

                // Both layouts stay within the 1080 units across the screen's short side.
                const Vec2 logoSize = portrait ? Vec2{640, 640} : Vec2{560, 560};
                data.Logo =
                    &Fill(Element(world, root, "Logo", kCentre, {0, portrait ? 200.0f : 130.0f}, logoSize),
                          Color::White());
                data.Logo->raycastTarget = false;

                const Vec2 barSize = portrait ? Vec2{800, 50} : Vec2{900, 50};
                // In landscape the logo reaches 410 units above the centre and the progress label
                // 405 below it, both inside the 540 units of half the short side.
                const float barY = portrait ? -380.0f : -300.0f;
                Image& barBg =
                    Fill(Element(world, root, "Loading Bar", kCentre, {0, barY}, barSize), Color::White());
                // A radius of half the height rounds the bar's ends fully; the fill uses the same
                // radius to match.
                barBg.cornerRadius = barSize.y / 2;
                data.ProgressBGBar = &barBg;
                SceneObject& fill = world.CreateObject("Fill", &barBg.gameObject());
                auto& fillRect = fill.AddComponent<RectTransform>();
                fillRect.Stretch();
                data.ProgressFillBar = &fill.AddComponent<Image>();
                data.ProgressFillBar->cornerRadius = barSize.y / 2;
                data.ProgressFillBar->raycastTarget = false;
                // The slider serves as a progress display: it takes no input and drives the fill's
                // rectangle over the range 0 to 1.
                auto& slider = barBg.gameObject().AddComponent<Slider>();
                slider.interactable = false;
                slider.fillRect = &fillRect;
                slider.SetRange(0, 1);
                // Starts the bar empty without telling any value listeners.
                slider.SetValueWithoutNotify(0);
                data.LoadingBar = &slider;
                // Centred 70 units below the bar's centre, at -450 in portrait and -370 in
                // landscape.
                data.ProgressBarText =
                    &Label(world, root, "Progress Text", kCentre, {0, barY - 70}, {barSize.x, 70},
                           "Loading...", kType.caption, TextAlignment::Center, Color::White());
                return root;
            }};
}

}  // namespace dh
