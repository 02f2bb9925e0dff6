// The player hears on screen, once, that progress cannot be saved, and once that it is saved again;
// the notice outlives scene loads and covers every scene.

#include <gtest/gtest.h>

#include <string>

#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_system.h"
#include "presentation/save_notice.h"
#include "scenes/game_scenes.h"

namespace dh {
namespace {

// Saves that fail while `failing` is set, as a full disk would.
class FlakyStore final : public MemoryKeyValueStore {
  public:
    bool failing = false;

  protected:
    void Store(std::string_view key, int32_t value) override {
        MemoryKeyValueStore::Store(key, value);
        NoteWrite(failing ? "no space left on the device" : "");
    }
};

TEST(SaveNotice, SaysOnceThatSavingStoppedAndOnceThatItWorksAgain) {
    AssetLibrary assets(DUELHALL_SOURCE_DIR "/assets");
    Log log;
    FlakyStore prefs;
    prefs.SetInt("START_POLICY_SHOWN", 1);
    World world{{log, prefs, &assets}, 3};
    UiSystem::Of(world).SetScreenSize({1280, 720});
    RegisterGameScenes(world);
    world.OpenFirstScene(kMenuSceneName);
    auto run = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Step(1.0f / 60);
    };
    auto shown = [&]() -> std::string {
        const SceneObject* strip = world.FindObject("Save Notice Canvas/Save Notice");
        if (!strip || !strip->activeInHierarchy()) return "";
        return world.FindObject("Save Notice Canvas/Save Notice/Text")->GetComponent<TextLabel>()->text;
    };
    run(0.5);
    EXPECT_EQ(shown(), "");

    prefs.failing = true;
    prefs.SetInt("Coins", 1);
    run(0.1);
    EXPECT_EQ(shown(), SaveNotice::kCannotSave);
    run(SaveNotice::kShowSeconds);
    EXPECT_EQ(shown(), "");
    prefs.SetInt("Coins", 2);  // still failing: nothing new to say
    world.LoadScene(kGameplaySceneName);
    run(1);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(world.FindObjectsOfType<SaveNotice>().size(), 1u) << "one notice, kept across the load";

    prefs.failing = false;
    prefs.SetInt("Coins", 3);
    run(0.1);
    EXPECT_EQ(shown(), SaveNotice::kSavedAgain);
}

}  // namespace
}  // namespace dh
