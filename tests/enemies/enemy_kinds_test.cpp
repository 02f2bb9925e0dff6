// Enemy kinds as data: the game's own kinds load, and bad kinds fail naming file and field.

#include <gtest/gtest.h>

#include <string>

#include "battle/level_data.h"
#include "enemies/enemy.h"
#include "enemies/enemy_kind.h"
#include "platform/assets/asset_error.h"
#include "platform/assets/asset_library.h"
#include "platform/assets/json_reader.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "player/weapon.h"
#include "scenes/battle/enemy_templates.h"
#include "scenes/battle/level_list_builder.h"

namespace dh {
namespace {

// Checks enemy kinds from their JSON to the enemies built from them. The game's own list is loaded
// through the asset library and checked for usable, distinct values, while small JSON texts parsed
// in memory show which field and message a bad kind is rejected with. The last test joins the two
// ends: it builds the campaign's levels, spawns each enemy template and compares the result with
// the kind of the same name.
TEST(EnemyKinds, TheGamesKindsLoadWithHealthToKill) {
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    const EnemyKindList& list = assets.Get<EnemyKindList>(kEnemyKindsResource);
    ASSERT_FALSE(list.kinds.empty());
    for (const EnemyKind& kind : list.kinds) {
        EXPECT_GT(kind.maxHealth, 0) << kind.name;
        // Find must return the list's own element, not a copy. Comparing addresses also catches a
        // repeated name, since one lookup cannot return both entries.
        EXPECT_EQ(list.Find(kind.name), &kind);
    }
    EXPECT_EQ(list.Find("Nobody"), nullptr);
}

TEST(EnemyKinds, TheGamesKindsDifferInWhatTheFightTurnsOn) {
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    const EnemyKindList& list = assets.Get<EnemyKindList>(kEnemyKindsResource);
    ASSERT_GE(list.kinds.size(), 3u);
    const EnemyKind& grunt = *list.Find("Grunt");
    const EnemyKind& shieldbearer = *list.Find("Shieldbearer");
    const EnemyKind& brute = *list.Find("Brute");
    // Every kind guards alike; the brute hits hardest and takes most to fell, the shield carrier
    // takes more than a grunt and comes slower.
    EXPECT_GT(brute.swordDamage, grunt.swordDamage);
    EXPECT_LT(shieldbearer.walkSpeed, grunt.walkSpeed);
    EXPECT_GT(brute.maxHealth, shieldbearer.maxHealth);
    EXPECT_GT(shieldbearer.maxHealth, grunt.maxHealth);
    for (const EnemyKind& kind : list.kinds) EXPECT_GT(kind.runSpeed, kind.walkSpeed) << kind.name;
}

TEST(EnemyKinds, BadKindsNameTheirField) {
    // The fields a valid kind needs besides name and maxHealth, which the rows supply themselves.
    // It has no trailing comma, so it can close an object or be followed by a brace.
    const std::string good =
        R"("walkSpeed": 1, "runSpeed": 2, "bodyColor": [1, 2, 3, 255], "bodyDiameter": 1, "bodyHeight": 2)";
    struct Case {
        std::string json;
        std::string field;
    };
    // A repeated name is blamed on the later kind, hence kinds[1].name. The last row writes out
    // all its fields because the shared text already holds a valid bodyHeight; it pairs a height
    // of 0.5 with a diameter of 1.
    const Case cases[] = {
        {R"({"kinds": []})", "kinds"},
        {R"({"kinds": [{"name": "A", "maxHealth": 0, )" + good + "}]}", "kinds[0].maxHealth"},
        {R"({"kinds": [{"name": "A", "maxHealth": -3, )" + good + "}]}", "kinds[0].maxHealth"},
        {R"({"kinds": [{"name": "A", )" + good + "}]}", "kinds[0].maxHealth"},
        {R"({"kinds": [{"name": "", "maxHealth": 5, )" + good + "}]}", "kinds[0].name"},
        {R"({"kinds": [{"name": "A", "maxHealth": 5, )" + good + R"(}, {"name": "A", "maxHealth": 5, )" +
             good + "}]}",
         "kinds[1].name"},
        {R"({"kinds": [{"name": "A", "maxHealth": 5, "armour": 2, )" + good + "}]}", "kinds[0].armour"},
        {R"({"kinds": [{"name": "A", "maxHealth": 5, "walkSpeed": 1, "runSpeed": 2, "bodyColor": [1, 2, 3, 255],
             "bodyDiameter": 1, "bodyHeight": 0.5}]})",
         "kinds[0].bodyHeight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            // The path is only a label for the text being parsed, and the error must hand it back.
            // Reaching the next line means nothing was thrown, which has to be reported as a
            // failure explicitly.
            EnemyKindList::FromJson(JsonReader::Parse(c.json, "enemies/kinds.json"));
            ADD_FAILURE() << "expected an AssetError";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.File(), "enemies/kinds.json");
            EXPECT_EQ(e.Field(), c.field) << e.what();
        }
    }
}

TEST(EnemyKinds, EveryOutOfRangeValueOfAFieldGetsTheSameMessage) {
    // Negative, zero and too large used to be told apart by two different rules.
    const std::string rest = R"("bodyColor": [1, 2, 3, 255], "bodyDiameter": 1, "bodyHeight": 2)";
    // fields is the part of the kind that varies and must include both speeds, which the shared
    // rest leaves out; expected is the whole message, including what was found.
    struct Case {
        std::string fields;
        std::string field;
        std::string expected;
    };
    const std::string health = "expected a number above 0 and at most 100000";
    const std::string speed = "expected a number above 0 and at most 50";
    // Each row has a single fault, so the reported field is unambiguous. The ending repeats the
    // value as written in the JSON: a number stays bare, the text "6" keeps its quotes, and an
    // absent field reads (missing). 100001 and 11 lie just past their limits of 100000 and 10.
    const Case cases[] = {
        {R"("maxHealth": -6, "walkSpeed": 1, "runSpeed": 2)", "kinds[0].maxHealth", health + " (found -6)"},
        {R"("maxHealth": 0, "walkSpeed": 1, "runSpeed": 2)", "kinds[0].maxHealth", health + " (found 0)"},
        {R"("maxHealth": 100001, "walkSpeed": 1, "runSpeed": 2)", "kinds[0].maxHealth",
         health + " (found 100001)"},
        {R"("maxHealth": "6", "walkSpeed": 1, "runSpeed": 2)", "kinds[0].maxHealth",
         health + R"( (found "6"))"},
        {R"("walkSpeed": 1, "runSpeed": 2)", "kinds[0].maxHealth", health + " (missing)"},
        {R"("maxHealth": 6, "walkSpeed": 0, "runSpeed": 2)", "kinds[0].walkSpeed", speed + " (found 0)"},
        {R"("maxHealth": 6, "walkSpeed": 1, "runSpeed": -1)", "kinds[0].runSpeed", speed + " (found -1)"},
        {R"("maxHealth": 6, "walkSpeed": 1, "runSpeed": 2, "swordDamage": 0)", "kinds[0].swordDamage",
         "expected a number above 0 and at most 100000 (found 0)"},
        {R"("maxHealth": 6, "walkSpeed": 1, "runSpeed": 2, "swordCooldown": 11)", "kinds[0].swordCooldown",
         "expected a number above 0 and at most 10 (found 11)"},
        // Kinds no longer guard differently: a left-over chance is named, not silently ignored.
        {R"("maxHealth": 6, "walkSpeed": 1, "runSpeed": 2, "defenseChance": 0.5)", "kinds[0].defenseChance",
         "unknown field (expected one of: name, maxHealth, walkSpeed, runSpeed, swordDamage, swordCooldown, "
         "bodyColor, bodyDiameter, bodyHeight)"},
    };
    for (const Case& c : cases) {
        // The commas around the row's fields are added here, so a row must neither start nor end
        // with one.
        const std::string json = R"({"kinds": [{"name": "A", )" + c.fields + ", " + rest + "}]}";
        SCOPED_TRACE(json);
        try {
            EnemyKindList::FromJson(JsonReader::Parse(json, "enemies/kinds.json"));
            ADD_FAILURE() << "expected an AssetError";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.Field(), c.field);
            EXPECT_EQ(e.Expected(), c.expected);
        }
    }
}

TEST(EnemyKinds, SwordTakesItsDefaultsWhenLeftOut) {
    const EnemyKindList list = EnemyKindList::FromJson(JsonReader::Parse(
        R"({"kinds": [{"name": "A", "maxHealth": 6, "walkSpeed": 1, "runSpeed": 2,
            "bodyColor": [1, 2, 3, 255], "bodyDiameter": 1, "bodyHeight": 2},
           {"name": "B", "maxHealth": 6, "walkSpeed": 1, "runSpeed": 2, "swordDamage": 7,
            "swordCooldown": 0.8,
            "bodyColor": [1, 2, 3, 255], "bodyDiameter": 1, "bodyHeight": 2}]})",
        "enemies/kinds.json"));
    // The expected values come from a default-constructed kind, so changing a default in the
    // struct does not break this test.
    const EnemyKind defaults;
    const EnemyKind& a = list.kinds.at(0);
    EXPECT_EQ(a.swordDamage, defaults.swordDamage);
    EXPECT_EQ(a.swordCooldown, defaults.swordCooldown);
    // B sets both sword fields, showing that given values replace the defaults and that A, in the
    // same list, is not affected.
    const EnemyKind& b = list.kinds.at(1);
    EXPECT_FLOAT_EQ(b.swordDamage, 7);
    EXPECT_FLOAT_EQ(b.swordCooldown, 0.8f);
}

TEST(EnemyKinds, EveryKindTheLevelsNameSpawnsAnEnemyOfThatKind) {
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs, &assets}, 1};
    const std::vector<Level> levels = BuildLevelList(world, assets.Get<CampaignData>(kCampaignResource));
    const EnemyKindList& kinds = assets.Get<EnemyKindList>(kEnemyKindsResource);
    size_t spawned = 0;
    for (const Level& level : levels)
        for (const Wave& wave : level.waves)
            for (const SceneTemplate& tmpl : wave.enemyTemplates) {
                SceneObject& body = world.Instantiate(tmpl, {}, Quat::Identity());
                const Enemy* enemy = body.GetComponent<Enemy>();
                // This stops the test at once, because the lines below read through the pointer.
                ASSERT_TRUE(enemy) << tmpl.name;
                EXPECT_TRUE(body.CompareTag("Enemy"));
                // A template carries the name of its kind, and that name is the only link used
                // here to find the expected values.
                ASSERT_TRUE(kinds.Find(tmpl.name)) << tmpl.name;
                EXPECT_EQ(enemy->maxHealth, kinds.Find(tmpl.name)->maxHealth);
                // No frame has been stepped, so full health must already be in place when
                // Instantiate returns.
                EXPECT_EQ(enemy->currentHealth(), enemy->maxHealth);
                ASSERT_TRUE(enemy->weapon) << tmpl.name;
                EXPECT_EQ(enemy->weapon->damageAmount, kinds.Find(tmpl.name)->swordDamage);
                EXPECT_EQ(enemy->weapon->weaponCooldownTime, kinds.Find(tmpl.name)->swordCooldown);
                // Every enemy is spawned at the same spot, so each is destroyed before the next
                // one is made.
                world.Destroy(body);
                ++spawned;
            }
    // With no levels, waves or templates the loops would check nothing and still pass; this count
    // rules that out.
    EXPECT_GT(spawned, 0u);
}

}  // namespace
}  // namespace dh
