/*
 * Checks how shop JSON becomes a ShopCatalogue and how bad data is reported. The first tests build
 * a valid document in memory, change one or two values where the case needs it, and send it
 * through Load, so each starts from the same known state. The last two read the real assets
 * through an AssetLibrary and check rules that the catalogue has to meet as game data. Position
 * ties everything together: an item's index, its stats entry and its skin in the battle setup all
 * follow from its place in the list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/battle_setup.h"
#include "economy/shop_catalogue.h"
#include "platform/assets/asset_error.h"
#include "platform/assets/asset_library.h"
#include "platform/assets/json_reader.h"

namespace dh {
namespace {

using nlohmann::ordered_json;

// Only a label for the parser here: the JSON comes from memory, and errors have to repeat this
// name as their file.
constexpr const char* kFile = "catalogue/shop.json";

// Leaves out adsWatched on purpose, so the loader's default of 0 is what a test sees unless it
// sets the field itself.
ordered_json Weapon(const char* name, int cost, int ads, bool unlocked, float damage, float cooldown) {
    return {{"itemName", name},
            {"cost", cost},
            {"adsToWatch", ads},
            {"sprite", "ui/sword"},
            {"isUnlocked", unlocked},
            {"damageAmount", damage},
            {"weaponCooldownTime", cooldown}};
}

// Kept apart from the weapon builder because each list has its own stat fields, and the loader
// rejects a weapon's stat on a skin as unknown.
ordered_json Skin(const char* name, int cost, int ads, bool unlocked, float health, float stamina) {
    return {{"itemName", name},       {"cost", cost},     {"adsToWatch", ads}, {"sprite", "ui/skin"},
            {"isUnlocked", unlocked}, {"health", health}, {"stamina", stamina}};
}

// Returns a new document on each call, so a caller may spoil its copy freely. The tests address
// entries by position (two weapons, three skins), so reordering them breaks their expectations.
// Entry 0 of both lists is unlocked because the loader refuses a catalogue where it isn't.
ordered_json ValidCatalogue() {
    return {{"weapons",
             {Weapon("Iron Sword", 0, 0, true, 1.5f, 0.6f), Weapon("Rune Blade", 0, 3, false, 3, 0.5f)}},
            {"skins",
             {Skin("Knight", 0, 0, true, 10, 10), Skin("Ranger", 300, 0, false, 9, 14),
              Skin("Paladin", 800, 5, false, 15, 12)}}};
}

// Goes through text rather than handing over the JSON object, so the parser runs as well. An
// AssetError from either step passes on to the caller.
ShopCatalogue Load(const ordered_json& json) {
    return ShopCatalogue::FromJson(JsonReader::Parse(json.dump(), kFile));
}

TEST(CatalogueLoader, EntryIsItemAtItsPositionWithItsStats) {
    ordered_json json = ValidCatalogue();
    // Set on one item only, so the test covers both a given value here and the default on the Rune
    // Blade below.
    json["skins"][2]["adsWatched"] = 4;
    const ShopCatalogue catalogue = Load(json);

    // Sizes are asserted, not just expected, because the lines below index into these vectors and
    // a short one would be read out of bounds.
    ASSERT_EQ(catalogue.weaponsShopData.size(), 2u);
    ASSERT_EQ(catalogue.weaponsData.size(), 2u);
    ASSERT_EQ(catalogue.charactersShopData.size(), 3u);
    ASSERT_EQ(catalogue.characterData.size(), 3u);
    for (ItemType type : {ItemType::Weapon, ItemType::Skin})
        for (size_t i = 0; i < catalogue.items(type).size(); ++i) {
            // The JSON has no index field; the loader derives it from the position. The Paladin,
            // third in its list, gets index 2 and so the key "Skin2".
            EXPECT_EQ(catalogue.items(type)[i].index, static_cast<int>(i));
            EXPECT_EQ(catalogue.items(type)[i].itemType, type);
        }

    const ShopItemData& rune = catalogue.weaponsShopData[1];
    EXPECT_EQ(rune.itemName, "Rune Blade");
    EXPECT_EQ(rune.cost, 0);
    EXPECT_EQ(rune.adsToWatch, 3);
    EXPECT_EQ(rune.adsWatched, 0);
    EXPECT_EQ(rune.sprite, "ui/sword");
    EXPECT_FALSE(rune.isUnlocked);
    EXPECT_EQ(rune.adsWatchedKey(), "Weapon1");
    EXPECT_EQ(catalogue.weaponsData[1].weaponName, "Rune Blade");
    EXPECT_EQ(catalogue.weaponsData[1].index, 1);
    EXPECT_FLOAT_EQ(catalogue.weaponsData[1].damageAmount, 3);
    EXPECT_FLOAT_EQ(catalogue.weaponsData[1].weaponCooldownTime, 0.5f);

    EXPECT_EQ(catalogue.charactersShopData[2].adsWatched, 4);
    EXPECT_EQ(catalogue.charactersShopData[2].adsWatchedKey(), "Skin2");
    EXPECT_FLOAT_EQ(catalogue.characterData[1].health, 9);
    EXPECT_FLOAT_EQ(catalogue.characterData[1].stamina, 14);
}

// Runs each case on a fresh valid catalogue with a single thing spoilt, so the reported field can
// only come from that change.
TEST(CatalogueLoader, BadDataNamesFileFieldAndWhatWasExpected) {
    struct Case {
        const char* what;
        std::function<void(ordered_json&)> spoil;
        const char* field;
        const char* expected;  // part of the message
    };
    // Values of the wrong type must be refused, not converted: "250" is no cost and 1 is no true.
    // In the misspelt case the correct adsToWatch is still present with 3, so the unknown key
    // alone has to cause the error.
    const Case cases[] = {
        {"negative cost", [](ordered_json& j) { j["skins"][1]["cost"] = -300; }, "skins[1].cost", ">= 0"},
        {"negative ads", [](ordered_json& j) { j["weapons"][1]["adsToWatch"] = -1; }, "weapons[1].adsToWatch",
         ">= 0"},
        {"weapon 0 locked", [](ordered_json& j) { j["weapons"][0]["isUnlocked"] = false; },
         "weapons[0].isUnlocked", "expected true"},
        {"skin 0 locked", [](ordered_json& j) { j["skins"][0]["isUnlocked"] = false; }, "skins[0].isUnlocked",
         "expected true"},
        {"no skins", [](ordered_json& j) { j["skins"] = ordered_json::array(); }, "skins",
         "at least one item"},
        {"no weapons list", [](ordered_json& j) { j.erase("weapons"); }, "weapons", "missing"},
        {"missing stat", [](ordered_json& j) { j["skins"][2].erase("stamina"); }, "skins[2].stamina",
         "missing"},
        {"weapon stat on a skin", [](ordered_json& j) { j["skins"][1]["damageAmount"] = 2; },
         "skins[1].damageAmount", "unknown field"},
        {"misspelt field", [](ordered_json& j) { j["weapons"][1]["adsToWach"] = 2; }, "weapons[1].adsToWach",
         "unknown field"},
        {"cost as text", [](ordered_json& j) { j["weapons"][1]["cost"] = "250"; }, "weapons[1].cost",
         "integer"},
        {"unlock as number", [](ordered_json& j) { j["skins"][1]["isUnlocked"] = 1; }, "skins[1].isUnlocked",
         "true or false"},
        {"sprite outside the assets", [](ordered_json& j) { j["weapons"][0]["sprite"] = "../secret"; },
         "weapons[0].sprite", "resource name"},
    };
    for (const Case& c : cases) {
        ordered_json json = ValidCatalogue();
        c.spoil(json);
        try {
            Load(json);
            // Reached only when Load returns normally. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.File(), kFile) << c.what;
            // The field path must match exactly, with its list position counted from 0, while the
            // expectation below is matched by a fragment so its wording can change around it.
            EXPECT_EQ(e.Field(), c.field) << c.what << ": " << e.what();
            EXPECT_NE(e.Expected().find(c.expected), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(CatalogueLoader, FreeLockedItemIsAcceptedAsAuthored) {
    // Neither coins nor ads can unlock it; that is the designer's call, not an error.
    ordered_json json = ValidCatalogue();
    // The Ranger already asks for 0 ads, so dropping its cost from 300 to 0 closes its last route:
    // it must load, stay locked and answer false to both questions below.
    json["skins"][1]["cost"] = 0;
    const ShopCatalogue catalogue = Load(json);
    EXPECT_FALSE(catalogue.charactersShopData[1].isUnlocked);
    EXPECT_FALSE(catalogue.charactersShopData[1].buyableWithCoins());
    EXPECT_FALSE(catalogue.charactersShopData[1].unlockableByAds());
}

TEST(ShippedCatalogue, OffersEveryUnlockRouteAndStartsWithItemZeroUnlocked) {
    AssetLibrary assets(DUELHALL_SOURCE_DIR "/assets");
    const ShopCatalogue& catalogue = assets.Get<ShopCatalogue>(kShopCatalogueResource);
    EXPECT_GE(catalogue.weaponsShopData.size(), 4u);
    EXPECT_GE(catalogue.charactersShopData.size(), 4u);
    for (ItemType type : {ItemType::Weapon, ItemType::Skin}) {
        const auto& items = catalogue.items(type);
        // Must stop the test when the list is empty, since the next line reads item 0.
        ASSERT_FALSE(items.empty());
        EXPECT_TRUE(items[0].isUnlocked) << ItemTypeName(type);
        bool adsOnly = false, coinsOrAds = false;
        for (const ShopItemData& item : items) {
            EXPECT_FALSE(item.itemName.empty());
            EXPECT_FALSE(item.sprite.empty());
            // A locked item must have some way to be unlocked.
            EXPECT_TRUE(item.isUnlocked || item.buyableWithCoins() || item.unlockableByAds())
                << item.itemName;
            // The flags collect over the whole list, so one matching item per kind is enough. In
            // the sample data above, the Rune Blade (0 coins, 3 ads) is the first sort and the
            // Paladin (800 coins or 5 ads) the second; a coins-only item such as the Ranger sets
            // neither flag.
            if (!item.isUnlocked && !item.buyableWithCoins() && item.unlockableByAds()) adsOnly = true;
            if (!item.isUnlocked && item.buyableWithCoins() && item.unlockableByAds()) coinsOrAds = true;
        }
        EXPECT_TRUE(adsOnly) << ItemTypeName(type) << ": no item that only ads unlock";
        EXPECT_TRUE(coinsOrAds) << ItemTypeName(type) << ": no item that coins or ads unlock";
    }
    // Stats are held in lists separate from the shop entries, so the loop above has not touched
    // them.
    for (const CharacterData& stats : catalogue.characterData) {
        EXPECT_GT(stats.health, 0);
        EXPECT_GT(stats.stamina, 0);
    }
    for (const WeaponData& stats : catalogue.weaponsData) {
        EXPECT_GT(stats.damageAmount, 0);
        EXPECT_GT(stats.weaponCooldownTime, 0);
    }
}

// The two lists come from separate resources and are paired by position alone. Adding, removing or
// moving a skin in one needs the same change in the other, with the same name.
TEST(ShippedCatalogue, SkinIIsTheBattlesPlayerCharacterI) {
    AssetLibrary assets(DUELHALL_SOURCE_DIR "/assets");
    const ShopCatalogue& catalogue = assets.Get<ShopCatalogue>(kShopCatalogueResource);
    const BattleSetup& battle = assets.Get<BattleSetup>(kBattleSetupResource);
    // Equal sizes are required first because the loop runs to the battle's count while indexing
    // the catalogue's list too.
    ASSERT_EQ(catalogue.charactersShopData.size(), battle.playerSkins.size());
    for (size_t i = 0; i < battle.playerSkins.size(); ++i)
        EXPECT_EQ(catalogue.charactersShopData[i].itemName, battle.playerSkins[i].name) << "skin " << i;
}

}  // namespace
}  // namespace dh
