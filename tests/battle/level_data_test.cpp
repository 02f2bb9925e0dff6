// Bad content names its file and field; the level list resolves enemy kinds and notes what a
// designer must know (empty waves, kinds not available yet) once per run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "battle/arena_layout.h"
#include "battle/battle_setup.h"
#include "battle/ground_look.h"
#include "battle/level_data.h"
#include "battle/prop_data.h"
#include "platform/assets/asset_error.h"
#include "platform/assets/asset_library.h"
#include "platform/assets/json_reader.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "scenes/battle/level_list_builder.h"

namespace dh {
namespace {

// Checks how battle content fails and how it turns into levels. Broken JSON texts go straight to
// the loaders through a table, each paired with the start of the message it must cause. The
// fixture further down instead writes a small asset folder to disk and builds the level list from
// it through a real library and world. Its setup writes everything but the chapter "levels/one",
// so each test must write that file before it calls Build.
struct BadData {
    const char* file;
    std::function<void(const JsonReader&)> load;
    const char* text;
    const char* error;  // the start of the message: "<file>: <field>: ..."
};

// Gives every data type the same call signature, so one table can hold them all. The loaded value
// is dropped, because only the exception matters here.
template <class T>
std::function<void(const JsonReader&)> Loader() {
    return [](const JsonReader& json) { T::FromJson(json); };
}

// A fragment without outer braces, spliced into larger objects: a square of 10 by 10 around the
// origin.
constexpr const char* kSquare = R"("walkable": {"outline": [[-5, -5], [5, -5], [5, 5], [-5, 5]]})";

TEST(LevelData, BadContentNamesFileAndField) {
    // Kept in a named string because the table stores bare character pointers; the text has to
    // live as long as the cases that point into it.
    const std::string placeWithoutPosition = std::string(R"({"name": "A", "wallHeight": 2, )") + kSquare +
                                             R"(, "firePlaces": [{"rotation": [0, 90, 0]}]})";
    // Indices in the expected paths count from zero: in the third case the first wave is good and
    // the second holds a string instead of a list, hence waves[1]. A misspelt key such as "wave"
    // is reported at the object that holds it, levels[0]. Two ground textures with one tint fail
    // because each texture needs a tint of its own index, and a colour part of 300 is named by its
    // place, [0][2].
    const BadData cases[] = {
        {"levels/c.json", Loader<ChapterData>(), R"({"chapter": "C", "levels": []})",
         "levels/c.json: levels: expected at least 1 level"},
        {"levels/c.json", Loader<ChapterData>(),
         R"({"chapter": "C", "levels": [{"name": "L", "waves": []}]})", "levels/c.json: levels[0].arena:"},
        {"levels/c.json", Loader<ChapterData>(),
         R"({"chapter": "C", "levels": [{"name": "L", "arena": "arenas/a", "waves": [{"enemies": ["Grunt"]}, {"enemies": "Grunt"}]}]})",
         "levels/c.json: levels[0].waves[1].enemies:"},
        {"levels/c.json", Loader<ChapterData>(),
         R"({"chapter": "C", "levels": [{"name": "L", "arena": "arenas/a", "waves": [{"enemies": ["Grunt"]}, {"enemies": []}]}]})",
         "levels/c.json: levels[0].waves[1].enemies: expected at least 1 enemy kind name (found none)"},
        {"levels/c.json", Loader<ChapterData>(),
         R"({"chapter": "C", "levels": [{"name": "L", "arena": "arenas/a", "waves": [{"enemies": ["Grunt", ""]}]}]})",
         "levels/c.json: levels[0].waves[0].enemies[1]:"},
        {"levels/c.json", Loader<ChapterData>(),
         R"({"chapter": "C", "levels": [{"name": "L", "arena": "../a", "waves": []}]})",
         "levels/c.json: levels[0].arena:"},
        {"levels/c.json", Loader<ChapterData>(),
         R"({"chapter": "C", "levels": [{"name": "L", "arena": "arenas/a", "wave": []}]})",
         "levels/c.json: levels[0]"},
        {"levels/campaign.json", Loader<CampaignData>(), R"({"chapters": ["levels/one", 2]})",
         "levels/campaign.json: chapters[1]:"},
        {"battle/ground.json", Loader<GroundLook>(),
         R"({"groundTextures": ["g/a", "g/b"], "groundTexturesColor": [[1, 2, 3, 4]]})",
         "battle/ground.json: groundTexturesColor: expected at least 2 tints"},
        {"battle/ground.json", Loader<GroundLook>(), R"({"groundTextures": [], "groundTexturesColor": []})",
         "battle/ground.json: groundTextures: expected at least 1"},
        {"battle/ground.json", Loader<GroundLook>(),
         R"({"groundTextures": ["g/a"], "groundTexturesColor": [[1, 2, 300, 4]]})",
         "battle/ground.json: groundTexturesColor[0][2]:"},
        {"arenas/a.json", Loader<ArenaLayout>(), placeWithoutPosition.c_str(),
         "arenas/a.json: firePlaces[0].position:"},
        {"arenas/a.json", Loader<ArenaLayout>(),
         R"({"name": "A", "wallHeight": 2, "walkable": {"outline": [[0, 0], [1, 1]]}, "firePlaces": []})",
         "arenas/a.json: walkable.outline:"},
        {"arenas/a.json", Loader<ArenaLayout>(),
         R"({"name": "A", "wallHeight": 2, "walkable": {"outline": [[0, 0], [4, 0], [4, 4]]}, "firePlaces": [],
             "dressing": {"wall": [1, 2, 3, 255], "coping": [1, 2, 3, 255], "obstacle": [1, 2, 3, 255],
                          "accent": [1, 2, 3, 255], "props": "statues"}})",
         "arenas/a.json: dressing.props: expected banners, rubble, ruins or rails (found \"statues\")"},
        {"battle/torch.json", Loader<PropData>(),
         R"({"name": "Torch", "parts": [{"name": "P", "mesh": "cube", "size": [1, 1, 1], "color": [1, 1, 1, 1]}]})",
         "battle/torch.json: parts[0].mesh: expected plane, box, capsule, sphere or cylinder (found "
         "\"cube\")"},
        {"battle/gameplay.json", Loader<BattleSetup>(),
         R"({"campaign": "levels/campaign", "ground": "battle/ground", "torch": "battle/torch", "groundSize": [40, 40],
             "playerStart": [0, 0, 0], "enemySpawn": [0, 0, 8], "playerSkins": []})",
         "battle/gameplay.json: playerSkins: expected at least 1"},
    };
    for (const BadData& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // The file name is handed to the parser only to appear in messages; nothing is read
            // from disk.
            c.load(JsonReader::Parse(c.text, c.file));
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const AssetError& e) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // "starts with" check. The wording after the expected part is free to change.
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
        }
    }
}

// A throw-away asset folder with one chapter fought in one arena.
struct LevelFiles : ::testing::Test {
    // The process id and the test name keep runs side by side from sharing a folder that one of
    // them deletes.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("dh_level_data_" + std::to_string(::getpid()) + "_" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Log log;
    MemoryKeyValueStore prefs;
    // Created in SetUp rather than here, once the files they work on have been written.
    std::unique_ptr<AssetLibrary> assets;
    std::unique_ptr<World> world;

    // Names are given without the extension, as the library asks for them. The temporary stream is
    // closed at the end of its statement, so the file is complete before anything reads it.
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((root / name).parent_path());
        std::ofstream(root / (name + ".json")) << text;
    }
    void SetUp() override {
        Write("levels/campaign", R"({"chapters": ["levels/one"]})");
        // "Grunt" is the only kind that exists here. This write also creates the enemies folder,
        // which the file copy below needs, as copying does not make folders.
        Write("enemies/kinds", R"({"kinds": [{"name": "Grunt", "maxHealth": 5, "walkSpeed": 1, "runSpeed": 2,
            "bodyColor": [170, 50, 40, 255], "bodyDiameter": 0.8, "bodyHeight": 1.8}]})");
        // Enemies are built with the game's own animation graph.
        std::filesystem::copy_file(DUELHALL_SOURCE_DIR "/assets/enemies/animation.json",
                                   root / "enemies/animation.json");
        Write("arenas/a", std::string(R"({"name": "A", "wallHeight": 2, )") + kSquare +
                              R"(, "firePlaces": [{"position": [1, 0, 1]}]})");
        assets = std::make_unique<AssetLibrary>(root);
        world = std::make_unique<World>(World::Services{log, prefs, assets.get()}, 1);
    }
    // The world holds a plain pointer to the library, so it goes first, while the library is still
    // alive; the folder goes last.
    void TearDown() override {
        world.reset();
        std::filesystem::remove_all(root);
    }
    std::vector<Level> Build() {
        return BuildLevelList(*world, assets->Get<CampaignData>("levels/campaign"));
    }
};

TEST_F(LevelFiles, KindsResolveAndALevelWithNoWavesIsKept) {
    Write("levels/one", R"({"chapter": "One", "levels": [
        {"name": "First", "arena": "arenas/a", "waves": [{"enemies": ["Grunt", "Grunt"]}, {"enemies": ["Grunt"]}]},
        {"name": "Open", "arena": "arenas/a", "waves": []}]})");
    std::vector<Level> levels = Build();
    ASSERT_EQ(levels.size(), 2u);
    // The object is named after its position in the list, not after "First" in the data.
    EXPECT_EQ(levels[0].levelObject->name(), "Level 1");
    EXPECT_EQ(levels[1].levelObject->name(), "Level 2");
    ASSERT_EQ(levels[0].waves.size(), 2u);
    // A repeated kind is kept: each name listed yields its own entry, so "Grunt" twice gives two
    // enemies.
    EXPECT_EQ(levels[0].waves[0].enemyTemplates.size(), 2u);
    EXPECT_EQ(levels[0].waves[1].enemyTemplates.size(), 1u);
    EXPECT_TRUE(levels[1].waves.empty());  // a level with no waves: won as soon as the waves start

    // Uses the second, repeated entry to show that it too can be instantiated.
    SceneObject& enemy = world->Instantiate(levels[0].waves[0].enemyTemplates[1], {}, {});
    EXPECT_EQ(enemy.name(), "Grunt");
    EXPECT_TRUE(enemy.CompareTag("Enemy"));

    Build();  // the battle scene reloads
    // Neither build logs a line, not even for the level whose wave list is empty.
    EXPECT_TRUE(log.Lines().empty());
}

// One bad wave in the second level rejects the chapter, although the first level is sound. The
// whole message is compared here, not just its start.
TEST_F(LevelFiles, AWaveWithNoEnemiesIsADataErrorNotAStalledBattle) {
    Write("levels/one", R"({"chapter": "One", "levels": [
        {"name": "First", "arena": "arenas/a", "waves": [{"enemies": ["Grunt"]}]},
        {"name": "Second", "arena": "arenas/a", "waves": [{"enemies": ["Grunt"]}, {"enemies": []}]}]})");
    try {
        Build();
        FAIL() << "built";
    } catch (const AssetError& e) {
        EXPECT_STREQ(e.what(),
                     "levels/one.json: levels[1].waves[1].enemies: expected at least 1 enemy kind name "
                     "(found none)");
    }
}

// A chapter's loader sees only its own JSON, so whether a kind exists can be settled only when the
// list is built. The path still leads to the exact name: second wave, second enemy, so
// waves[1].enemies[1].
TEST_F(LevelFiles, AMisspeltKindIsADataError) {
    Write("levels/one", R"({"chapter": "One", "levels": [
        {"name": "First", "arena": "arenas/a", "waves": [{"enemies": ["Grunt"]}, {"enemies": ["Grunt", "Gruntt"]}]}]})");
    try {
        Build();
        FAIL() << "built";
    } catch (const AssetError& e) {
        EXPECT_STREQ(e.what(),
                     "levels/one.json: levels[0].waves[1].enemies[1]: expected an enemy kind that exists "
                     "(found \"Gruntt\")");
    }
}

}  // namespace
}  // namespace dh
