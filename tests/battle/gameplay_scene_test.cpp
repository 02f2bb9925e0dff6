// The real "Gameplay" scene from the game's assets: the content is playable, the scene is built in
// start order, keeps one hub and one service root across reloads, and runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/arena.h"
#include "battle/arena_layout.h"
#include "battle/battle_setup.h"
#include "battle/event_manager.h"
#include "battle/ground_look.h"
#include "battle/level_data.h"
#include "battle/level_manager.h"
#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/nav/disc_clearance.h"
#include "platform/nav/nav_system.h"
#include "platform/prefs/memory_key_value_store.h"
#include "scenes/game_scenes.h"

namespace dh {
namespace {

// Loads the game's own asset folder and checks both its content and the battle scene built from
// it. The world is given the log, the store and the asset library, so it is declared after them
// and destroyed before them. A test writes its saved keys before opening the scene, then steps
// frames, because the manager's choice of level and each reload take effect while frames run. The
// content test opens no scene and reads only the assets.
struct GameplayScene : ::testing::Test {
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs, &assets}, 3};

    void Open() {
        RegisterGameScenes(world);
        world.OpenFirstScene("Gameplay");
    }
    // Fixed steps of a sixtieth of a second, with the count cut to a whole number: 0.5 gives 30
    // frames and 0.1 gives 6.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Step(1.0f / 60.0f);
    }
    std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (SceneObject* o : world.Roots()) names.push_back(o->name());
        return names;
    }
    // Counts matches instead of stopping at the first, so a kept object that a reload builds a
    // second time shows up as 2.
    size_t Count(const std::string& name) {
        size_t n = 0;
        for (SceneObject* o : world.Roots()) n += o->name() == name ? 1 : 0;
        return n;
    }
};

TEST_F(GameplayScene, ContentHasThreeChaptersOfTenAndRoomToStartAndSpawnInEveryArena) {
    const BattleSetup& setup = assets.Get<BattleSetup>(kBattleSetupResource);
    const CampaignData& campaign = assets.Get<CampaignData>(setup.campaign);
    ASSERT_GE(campaign.chapters.size(), 3u);
    EXPECT_GE(assets.Get<GroundLook>(setup.ground).groundTextures.size(), 4u);
    for (const std::string& name : campaign.chapters) {
        const ChapterData& chapter = assets.Get<ChapterData>(name);
        EXPECT_GE(chapter.levels.size(), 10u) << name;
        for (const LevelData& level : chapter.levels) {
            SCOPED_TRACE(name + " " + level.name);
            EXPECT_FALSE(level.waves.empty());
            const NavArea& area = assets.Get<ArenaLayout>(level.arena).walkable;
            // One start and one spawn point serve all levels, so both must be clear in each
            // level's arena. The disc lies in the ground plane, which is why y is dropped and z
            // becomes the second coordinate.
            for (Vec3 p : {setup.playerStart, setup.enemySpawn})
                EXPECT_TRUE(nav::DiscClear(area, {p.x, p.z}, 0.6f)) << p.x << " " << p.z;
        }
    }
}

TEST_F(GameplayScene, BuildsInStartOrderAndFightsTheSavedLevel) {
    // The saved index counts from zero while object names count from one, so 11 is "Level 12".
    prefs.SetInt(kCurrentLevelKey, 11);
    Open();
    const std::vector<std::string> names = RootNames();
    // Must stop the test on failure: the range of five names below would run past the end of a
    // shorter list.
    ASSERT_GE(names.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
              (std::vector<std::string>{"Managers", "QXSDK", "Sound Manager", "Level Manager", "Level 1"}));
    EXPECT_EQ(Count("Level 30"), 1u);

    Run(0.1f);
    LevelManager& manager = *LevelManager::Instance();
    EXPECT_EQ(manager.currentLevel->name(), "Level 12");
    int active = 0;
    for (const Level& level : manager.levels) active += level.levelObject->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 1);
    ASSERT_TRUE(manager.playerObject);
    EXPECT_TRUE(manager.playerObject->CompareTag("Player"));
    // The active arena gave the agents its walkable area (level 12 is fought in the ruins).
    EXPECT_EQ(NavSystem::Of(world).area().outline().size(),
              manager.currentLevel->GetComponent<Arena>()->walkableArea().outline().size());
    EXPECT_EQ(manager.currentLevel->GetComponent<Arena>()->layout(), "arenas/ruins");
    EXPECT_EQ(manager.firePlaceholdersParent->parent(), manager.currentLevel.Get());
    EXPECT_NE(manager.playClick, nullptr);  // moving on plays the interface click
}

TEST_F(GameplayScene, ReloadsKeepOneHubAndOneServiceRoot) {
    Open();
    Run(0.5f);
    EventManager* hub = EventManager::Instance();
    for (int i = 0; i < 3; ++i) {
        // Asks for the manager afresh on each pass, since a reload replaces it. The frames that
        // follow let the reload happen and the new scene start.
        LevelManager::Instance()->PlayNextLevel();
        Run(0.5f);
    }
    EXPECT_EQ(EventManager::Instance(), hub);
    EXPECT_EQ(Count("Managers"), 1u);
    EXPECT_EQ(Count("QXSDK"), 1u);
    EXPECT_EQ(Count("Level Manager"), 1u);
    EXPECT_EQ(Count("Player"), 1u);
    EXPECT_FALSE(log.Contains("LevelManager:"));  // no error of a missing piece
}

}  // namespace
}  // namespace dh
