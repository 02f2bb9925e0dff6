// The battle screen's text stays readable over every floor: each label of the in-battle screen,
// against the brightest and the darkest floor it can stand over (white and black, and the
// arenas' own ground colours), reaches a contrast of 4.5:1 against what lies right behind its
// letters: its outline where it sits over the scene, else the box it sits on.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/contrast.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_system.h"
#include "scenes/game_scenes.h"

namespace dh {
namespace {

std::vector<Color> Floors() {
    std::vector<Color> floors{Color::White(), Color{0, 0, 0, 1}};
    std::ifstream in(DUELHALL_SOURCE_DIR "/assets/battle/ground.json");
    const nlohmann::json ground = nlohmann::json::parse(in);
    for (const auto& c : ground.at("groundTexturesColor"))
        floors.push_back(Color::FromBytes(c[0].get<int>(), c[1].get<int>(), c[2].get<int>(), 255));
    return floors;
}

// What lies right behind the label's letters over `floor`: its outline, else the nearest box.
Color Behind(const TextLabel& label, Color floor) {
    if (label.effect == TextEffect::Outline) return ui::Over(label.effectColor, floor);
    for (const SceneObject* at = &label.gameObject(); at; at = at->parent())
        if (const Image* image = at->GetComponent<Image>(); image && image->enabled() && image->color.a > 0)
            return ui::Over(image->color, floor);
    return floor;
}

TEST(HudContrast, EveryBattleLabelReadsOverTheBrightestAndDarkestFloors) {
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    Log log;
    MemoryKeyValueStore prefs;
    prefs.SetInt("START_POLICY_SHOWN", 1);
    World world{{log, prefs, &assets}, 3};
    UiSystem::Of(world).SetScreenSize({1280, 720});
    RegisterGameScenes(world);
    world.OpenFirstScene(kGameplaySceneName);
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
    // The level and wave texts get their words once the battle has started; the three panels are
    // shown together here, each label still judged against its own box.
    for (const char* panel : {"Victory Panel", "Defeat Panel", "Pause Panel"})
        world.FindObject(std::string("Battle Canvas/") + panel)->SetActive(true);
    world.FindObject("Battle Canvas/End Panel Coins Text")->SetActive(true);

    const std::vector<Color> floors = Floors();
    int checked = 0;
    for (const TextLabel* label : world.FindObjectsOfType<TextLabel>()) {
        const std::string path = label->gameObject().Path();
        if (path.rfind("Battle Canvas/", 0) != 0 || label->text.empty()) continue;
        ++checked;
        for (Color floor : floors) {
            const float ratio = ui::ContrastRatio(label->color, Behind(*label, floor));
            EXPECT_GE(ratio, 4.5f) << path << " \"" << label->text << "\" over floor (" << floor.r << ", "
                                   << floor.g << ", " << floor.b << ")";
        }
    }
    EXPECT_GE(checked, 14) << "the level, wave and coin texts, the panels' titles, notes, count and buttons";
}

}  // namespace
}  // namespace dh
