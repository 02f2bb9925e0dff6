#pragma once
// A small battle scene built by hand around the real level manager: `levelCount` arenas named
// "Level 1"... each with three fire places, one player template per skin (object "Player", tagged
// "Player", with a child naming its skin), a ground renderer and a start marker. The hub and the
// service objects are the real ones; the services report to recorders, so tests can count the
// level-start reports and the interstitial requests.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/event_manager.h"
#include "battle/level_manager.h"
#include "platform/ads/ad_network.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/managers_builder.h"
#include "scenes/services/service_root_builder.h"
#include "services/qx_ad_manager.h"
#include "services/qx_analytics_manager.h"

namespace dh::testing {

class RecordingAnalytics : public AnalyticsSdk {
  public:
    std::vector<std::string> levelStarts;
    void RecordProgression(ProgressionStatus status, std::string_view levelId) override {
        if (status == ProgressionStatus::Start) levelStarts.emplace_back(levelId);
    }
    void RecordAdEvent(AdAction, AnalyticsAdType, std::string_view, std::string_view) override {}
};

// Counts interstitial requests; never has an ad ready, so nothing is shown.
class CountingAdNetwork : public AdNetwork {
  public:
    int interstitialRequests = 0;
    bool IsAdReady(AdKind kind, std::string_view) override {
        if (kind == AdKind::Interstitial) ++interstitialRequests;
        return false;
    }
    void ShowAd(AdKind, std::string_view) override {}
    void ShowBanner(std::string_view) override {}
    void HideBanner(std::string_view) override {}
};

struct TestBattle {
    int levelCount = 7;
    int skinCount = 2;
    std::vector<std::string> groundTextures{"ground/a", "ground/b", "ground/c", "ground/d"};
    std::vector<Color32> groundTints{{10, 0, 0, 255}, {20, 0, 0, 255}, {30, 0, 0, 255}, {40, 0, 0, 255}};
};

inline constexpr Vec3 kStart{1, 0, -5};

inline SceneTemplate NamedTemplate(std::string name, std::string tag = "Untagged",
                                   std::string childName = "") {
    return {name, [name, tag, childName](World& w, SceneObject* parent) -> SceneObject& {
                SceneObject& o = w.CreateObject(name, parent);
                o.SetTag(tag);
                if (!childName.empty()) w.CreateObject(childName, &o);
                return o;
            }};
}

inline void BuildTestBattle(World& world, const TestBattle& shape) {
    BuildPersistentManagers(world);
    BuildServiceObjects(world);
    SceneObject& managerObject = world.CreateObject("Level Manager");
    auto& manager = managerObject.AddComponent<LevelManager>();
    for (int i = 0; i < shape.levelCount; ++i) {
        SceneObject& arena = world.CreateObject("Level " + std::to_string(i + 1));
        SceneObject& places = world.CreateObject("Fire Places", &arena);
        for (int k = 0; k < 3; ++k) {
            SceneObject& place = world.CreateObject("Fire Place", &places);
            place.transform().SetPosition({static_cast<float>(k * 4), 0, 9});
            place.transform().SetRotation(Quat::Euler(0, 90.0f * static_cast<float>(k), 0));
        }
        manager.levels.push_back({"Level " + std::to_string(i + 1), ObjectRef(&arena), {}});
    }
    SceneObject& ground = world.CreateObject("Ground");
    manager.groundRenderer = &ground.AddComponent<MeshRenderer>(PrimitiveMesh::Plane, Vec3{40, 0, 40});
    manager.groundTextures = shape.groundTextures;
    manager.groundTexturesColor = shape.groundTints;
    manager.torchTemplate = NamedTemplate("Torch");
    const int current = world.prefs().GetInt(kCurrentLevelKey);
    if (current >= 0 && current < shape.levelCount)
        manager.firePlaceholdersParent =
            ObjectRef(manager.levels[static_cast<size_t>(current)].levelObject->Find("Fire Places"));
    SceneObject& start = world.CreateObject("Player Start");
    start.transform().SetPosition(kStart);
    manager.playerStartPos = ObjectRef(&start);
    for (int s = 0; s < shape.skinCount; ++s)
        manager.players.push_back(NamedTemplate("Player", "Player", "Skin " + std::to_string(s)));
}

struct BattleFixture : ::testing::Test {
    RecordingAnalytics analytics;
    CountingAdNetwork ads;
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 7};
    TestBattle shape;

    // Registers "Gameplay" with the test battle, opens it and runs its first frame (the starts).
    void Open() {
        world.RegisterScene("Gameplay", [this](World& w) { BuildTestBattle(w, shape); });
        world.OpenFirstScene("Gameplay");
        auto* ad = QXAdManager::Instance();
        auto* an = QXAnalyticsManager::Instance();
        ASSERT_TRUE(ad && an);
        ad->sdkLoaded = ad->enableAds = ad->enableInterstitialAds = true;
        ad->AttachNetwork(&ads);
        an->UseAnalytics = true;
        an->AttachSdk(&analytics);
        Frame();
    }
    void Frame() { world.Step(1.0f / 60.0f); }
    LevelManager& manager() { return *LevelManager::Instance(); }
    EventManager& hub() { return *EventManager::Instance(); }
    int Stored(std::string_view key) { return prefs.GetInt(key); }
    // Log lines that contain `fragment`.
    int LogLines(std::string_view fragment) const {
        int n = 0;
        for (const auto& line : log.Lines()) n += line.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }
    // The names of the active arenas.
    std::vector<std::string> ActiveArenas() {
        std::vector<std::string> out;
        for (const Level& level : manager().levels)
            if (level.levelObject->activeSelf()) out.push_back(level.levelObject->name());
        return out;
    }
    std::string SpawnedSkin() {
        SceneObject* player = manager().playerObject.Get();
        return player && player->childCount() > 0 ? player->Child(0)->name() : "";
    }
};

}  // namespace dh::testing
