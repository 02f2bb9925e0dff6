/*
 * Checks how the sound tables are read from JSON, and that the shipped tables hold what the game
 * asks for. The reading tests start from one small valid document, turn it into text and parse it
 * again, so they take the same way in as a file's content. The failure test spoils one field at a
 * time and expects an error naming that file and field. The content test loads the real asset,
 * then builds a menu sound manager from it and plays music and a click.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets/asset_error.h"
#include "platform/assets/asset_library.h"
#include "platform/assets/json_reader.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "presentation/sound_lists.h"
#include "presentation/sound_manager.h"
#include "presentation/sound_manager_builder.h"

namespace dh {
namespace {

using nlohmann::ordered_json;

// The parser gets this name along with the text, and the errors must give it back; no file is
// opened under it here.
constexpr const char* kFile = "sounds/sound_lists.json";

// Two interface sounds name the same clip and the enemy table is empty, so sharing and an empty
// list are both covered by valid data. The failure cases refer to these entries by position, so
// reordering them changes the fields expected there.
ordered_json Valid() {
    return ordered_json::parse(R"({
      "clips": [{"name": "woosh", "duration": 0.3}, {"name": "click", "duration": 0.1},
                {"name": "theme", "duration": 60}],
      "playerSounds": [{"name": "Sword Woosh", "clip": "woosh"}],
      "enemySounds": [],
      "uiSounds": [{"name": "Click", "clip": "click"}, {"name": "Tap", "clip": "click"}],
      "menuMusic": {"clip": "theme", "loop": true, "volume": 0.6},
      "battleMusic": {"clip": "theme", "loop": false, "volume": 1}
    })");
}

SoundLists Load(const ordered_json& json) {
    return SoundLists::FromJson(JsonReader::Parse(json.dump(), kFile));
}

TEST(SoundLists, EntriesShareTheClipsTheyName) {
    const SoundLists lists = Load(Valid());
    ASSERT_EQ(lists.uiSoundsList.size(), 2u);
    EXPECT_EQ(lists.uiSoundsList[0].name, "Click");
    // Equal clips here mean that both entries refer to the one "click" clip of the clip table,
    // whose duration of 0.1 is checked next.
    EXPECT_EQ(lists.uiSoundsList[0].sound, lists.uiSoundsList[1].sound);
    EXPECT_FLOAT_EQ(lists.uiSoundsList[0].sound.duration(), 0.1f);
    EXPECT_TRUE(lists.enemySoundsList.empty());
    EXPECT_EQ(lists.menuMusic.clip.name(), "theme");
    EXPECT_FALSE(lists.battleMusic.loop);
    EXPECT_FLOAT_EQ(lists.menuMusic.volume, 0.6f);
}

TEST(SoundLists, BadDataNamesFileAndField) {
    struct Case {
        const char* field;
        std::function<void(ordered_json&)> spoil;
    };
    // The rules broken, in order: clip names are unique and not empty, a duration is not negative,
    // a sound names a known clip, sound names are unique within a table, tables and music clips
    // are required, and a volume of 2 is too high. For a duplicate the later entry is blamed, so a
    // second "woosh" is reported at clips[1].
    const Case cases[] = {
        {"clips[1].name", [](ordered_json& j) { j["clips"][1]["name"] = "woosh"; }},
        {"clips[0].name", [](ordered_json& j) { j["clips"][0]["name"] = ""; }},
        {"clips[0].duration", [](ordered_json& j) { j["clips"][0]["duration"] = -1; }},
        {"playerSounds[0].clip", [](ordered_json& j) { j["playerSounds"][0]["clip"] = "wosh"; }},
        {"uiSounds[1].name", [](ordered_json& j) { j["uiSounds"][1]["name"] = "Click"; }},
        {"enemySounds", [](ordered_json& j) { j.erase("enemySounds"); }},
        {"battleMusic.clip", [](ordered_json& j) { j["battleMusic"].erase("clip"); }},
        {"menuMusic.volume", [](ordered_json& j) { j["menuMusic"]["volume"] = 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // A fresh copy for each case, so that one spoiled field never hides the next.
        ordered_json json = Valid();
        c.spoil(json);
        try {
            Load(json);
            // Reached only when the spoiled data loads without an error. The failure does not end
            // the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.File(), kFile);
            EXPECT_EQ(e.Field(), c.field);
        }
    }
}

// The game's own sound content: every sound the game asks for is in its table.
TEST(SoundContent, HasEverySoundTheGameRequestsAndClicksInTheMenu) {
    AssetLibrary assets(DUELHALL_SOURCE_DIR "/assets");
    const SoundLists& lists = assets.Get<SoundLists>(kSoundListsResource);
    auto names = [](const std::vector<SoundProperties>& list) {
        std::vector<std::string> out;
        for (const SoundProperties& s : list) out.push_back(s.name);
        return out;
    };
    using ::testing::IsSupersetOf;
    // A superset is enough: the tables may hold further sounds, but dropping or renaming one of
    // these fails the test.
    EXPECT_THAT(names(lists.playerSoundsList), IsSupersetOf({"Sword Woosh", "Sword Stab", "Shield Hit"}));
    EXPECT_THAT(names(lists.enemySoundsList), IsSupersetOf({"Sword Stab", "Shield Hit"}));
    EXPECT_THAT(names(lists.uiSoundsList), IsSupersetOf({"Click"}));

    Log log;
    MemoryKeyValueStore prefs;
    // The manager starts its music only when the stored value is 1, so this must be set before the
    // first step.
    prefs.SetInt("Music", 1);
    World world{{log, prefs}, 1};
    SoundManager& sounds = BuildSoundManager(world, lists, SceneMusic::Menu);
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(sounds.mainSource.Get()->isPlaying());
    EXPECT_EQ(sounds.mainSource.Get()->clip(), lists.menuMusic.clip);
    sounds.PlayUISound("Click");
    EXPECT_EQ(sounds.uiSource.Get()->oneShotCount(), 1);
}

}  // namespace
}  // namespace dh
