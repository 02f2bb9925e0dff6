/*
 * Checks the small rules around the catalogue's records: how save keys are spelt, how stats turn
 * into bar fills, and how saved unlocks are put back on items. Saves are held in memory stores
 * made inside each test, so nothing carries over from one to another. The keys are compared as
 * literal text because existing saves are found by that exact spelling.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/character_data.h"
#include "economy/item_type.h"
#include "economy/saved_unlocks.h"
#include "economy/shop_catalogue.h"
#include "economy/shop_item_attribute.h"
#include "economy/shop_item_data.h"
#include "economy/weapon_data.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/image.h"

namespace dh {
namespace {

// The enumerator values are saved and the names are part of keys.
static_assert(static_cast<int>(ItemType::Weapon) == 0);
static_assert(static_cast<int>(ItemType::Skin) == 1);

// The free function and the item's own method must agree on the key. Index 12 gives "Skin12", so
// the number is written plainly, without padding.
TEST(CatalogueKeys, AdsWatchedKeyIsKindNameThenIndexWithoutSeparator) {
    struct Case {
        ItemType type;
        int index;
        const char* key;
    };
    for (const Case& c : {Case{ItemType::Weapon, 2, "Weapon2"}, Case{ItemType::Skin, 0, "Skin0"},
                          Case{ItemType::Weapon, 3, "Weapon3"}, Case{ItemType::Skin, 3, "Skin3"},
                          Case{ItemType::Skin, 12, "Skin12"}}) {
        EXPECT_EQ(AdsWatchedKey(c.type, c.index), c.key);
        ShopItemData item;
        item.itemType = c.type;
        item.index = c.index;
        EXPECT_EQ(item.adsWatchedKey(), c.key);
    }
}

// A missing number reads as 0, which is also item zero's index, so a new player has a selection
// before anything is written.
TEST(CatalogueKeys, SelectionKeysAndFreshInstallChoosesItemZero) {
    EXPECT_EQ(SelectionKey(ItemType::Weapon), "PlayerWeapon");
    EXPECT_EQ(SelectionKey(ItemType::Skin), "PlayerSkin");
    MemoryKeyValueStore fresh;
    EXPECT_EQ(fresh.GetInt(SelectionKey(ItemType::Weapon)), 0);
    EXPECT_EQ(fresh.GetInt(SelectionKey(ItemType::Skin)), 0);
}

// For health, 7.5 / 15 gives 0.5, while 30 / 15 would give 2 and is capped at 1. For damage, 1 / 5
// gives 0.2.
TEST(CatalogueStats, BarFillsAreStatOverDivisorCappedAtFull) {
    struct Case {
        float stat, fill;
    };
    // Health and stamina fill at 15, damage at 5.
    for (const Case& c : {Case{30, 1}, Case{15, 1}, Case{7.5f, 0.5f}, Case{0, 0}}) {
        // Both stats get the same value, so one expected fill serves for both bars.
        CharacterData character{c.stat, c.stat};
        EXPECT_FLOAT_EQ(character.healthBarFill(), c.fill) << c.stat;
        EXPECT_FLOAT_EQ(character.staminaBarFill(), c.fill) << c.stat;
    }
    for (const Case& c : {Case{10, 1}, Case{5, 1}, Case{2.5f, 0.5f}, Case{1, 0.2f}}) {
        WeaponData weapon;
        weapon.damageAmount = c.stat;
        EXPECT_FLOAT_EQ(weapon.damageBarFill(), c.fill) << c.stat;
    }
}

TEST(CatalogueStats, AttributeBarShowsTheFillOnItsImage) {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    SceneObject& bar = world.CreateObject("Health Bar");
    Image& image = bar.AddComponent<Image>();
    ShopItemAttribute& attribute = bar.AddComponent<ShopItemAttribute>();
    attribute.image = &image;

    // Health 7.5 fills half the bar while stamina 30 would fill it completely, so reading the
    // wrong stat would show.
    attribute.SetFill(CharacterData{7.5f, 30}.healthBarFill());
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.5f);

    attribute.image = {};
    attribute.SetFill(0.2f);  // a bar without an image is left alone
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.5f);
}

// Only a saved unlock of 1 (what a purchase or the last ad writes) unlocks an item; a key holding
// 0 or a damaged value does not.
TEST(SavedUnlocks, OnlyAKeyOfOneUnlocks) {
    struct Case {
        const char* saved;  // nullptr: no key
        int32_t value;
        bool unlocked;
    };
    const Case cases[] = {{nullptr, 0, false},
                          {"UnlockedWeapon1", 1, true},
                          {"UnlockedWeapon1", 0, false},
                          {"UnlockedWeapon1", -1, false},
                          {"UnlockedWeapon1", 7, false}};
    // A new store and catalogue for each case keep one case's saved value from unlocking the next
    // one's item.
    for (const Case& c : cases) {
        MemoryKeyValueStore prefs;
        if (c.saved) prefs.SetInt(c.saved, c.value);
        ShopCatalogue catalogue;
        ShopItemData locked;
        locked.itemType = ItemType::Weapon;
        // The item has index 1 but sits at position 0 of the list, so the restore must build the
        // key from the item's own index. Going by position would look for "UnlockedWeapon0" and
        // miss the saved 1.
        locked.index = 1;
        catalogue.weaponsShopData = {locked};
        RestoreSavedUnlocks(prefs, catalogue);
        EXPECT_EQ(catalogue.weaponsShopData[0].isUnlocked, c.unlocked)
            << (c.saved ? c.saved : "none") << " = " << c.value;
    }
}

}  // namespace
}  // namespace dh
