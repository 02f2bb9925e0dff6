// What the menu and battle screens show, as built: every picture an image names is drawn (none
// falls back to a blank box), level buttons mark won levels and the next to play, and the loading
// screen's bar fills over its wait.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/picture_library.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_system.h"
#include "presentation/menu.h"
#include "scenes/control_names.h"
#include "scenes/game_scenes.h"

namespace dh {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Screens : ::testing::Test {
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs, &assets}, 3};

    void Open(const char* scene) {
        prefs.SetInt("START_POLICY_SHOWN", 1);
        UiSystem::Of(world).SetScreenSize({1280, 720});
        RegisterGameScenes(world);
        world.OpenFirstScene(scene);
        RunFor(0.2f);
    }
    void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world.Step(kFrame);
    }
    // Every image of the scene, shown or hidden, that names a picture.
    void ExpectEveryPictureDrawn() {
        const PictureLibrary& pictures = PictureLibrary::Of(world);
        int named = 0;
        const std::vector<SceneObject*> roots = world.Roots();
        std::vector<const SceneObject*> open(roots.begin(), roots.end());
        while (!open.empty()) {
            const SceneObject* o = open.back();
            open.pop_back();
            for (const SceneObject* child : o->children()) open.push_back(child);
            const Image* image = o->GetComponent<Image>();
            if (!image || image->sprite.empty()) continue;
            ++named;
            EXPECT_NE(pictures.Find(image->sprite), nullptr)
                << o->Path() << " names \"" << image->sprite << "\", which is not drawn";
        }
        EXPECT_GT(named, 10);
    }
};

TEST_F(Screens, EveryPictureTheMenuAndShopNameIsDrawn) {
    Open(kMenuSceneName);
    TapControl(world, ControlPath("shop-open"));
    RunFor(0.5f);
    ExpectEveryPictureDrawn();
    // The music switch shows its state by its picture.
    const Image& music = *world.FindObject(ControlPath("music"))->GetComponent<Image>();
    const std::string before = music.sprite;
    TapControl(world, ControlPath("shop-close"));
    RunFor(0.5f);
    TapControl(world, ControlPath("music"));
    RunFor(0.1f);
    EXPECT_NE(music.sprite, before);
}

TEST_F(Screens, EveryPictureTheBattleScreenNamesIsDrawn) {
    Open(kGameplaySceneName);
    ExpectEveryPictureDrawn();
}

TEST_F(Screens, LevelButtonsMarkWonLevelsAndTheNextToPlay) {
    prefs.SetInt("CheckForFirstTime", 0);
    prefs.SetInt("Level", 3);  // levels 1 to 3 won, 4 next
    Open(kMenuSceneName);
    TapControl(world, ControlPath("chapter:1"));
    RunFor(0.1f);
    for (int number = 1; number <= 6; ++number) {
        const SceneObject& button = *world.FindObject(ControlPath("level:" + std::to_string(number)));
        EXPECT_EQ(button.Find(Menu::kFinishedImageName)->activeSelf(), number <= 3) << number;
        EXPECT_EQ(button.Find(Menu::kNextImageName)->activeSelf(), number == 4) << number;
        EXPECT_EQ(button.Find(Menu::kLockedImageName)->activeSelf(), number > 4) << number;
    }
}

TEST_F(Screens, TheLoadingBarFillsOverTheWait) {
    Open(kMenuSceneName);
    TapControl(world, ControlPath("play"));
    const Image& bar = *world.FindObject("Menu Canvas/Loading Screen/Bar/Fill")->GetComponent<Image>();
    RunFor(0.1f);
    EXPECT_LT(bar.fillAmount(), 0.1f);
    RunFor(1.4f);
    EXPECT_NEAR(bar.fillAmount(), 0.5f, 0.05f);
    RunFor(1.3f);
    EXPECT_GT(bar.fillAmount(), 0.9f);
}

}  // namespace
}  // namespace dh
