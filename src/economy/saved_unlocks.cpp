/*
 * Builds the unlock keys and carries the unlocked flag between the saved settings and the
 * catalogue, reading at restore and writing at unlock.
 */
#include "economy/saved_unlocks.h"

#include "economy/shop_catalogue.h"
#include "platform/prefs/key_value_store.h"

namespace dh {

std::string UnlockedKey(ItemType type, std::int32_t index) {
    std::string key(kUnlockedKeyPrefix);
    key += AdsWatchedKey(type, index);
    return key;
}

void RestoreSavedUnlocks(const KeyValueStore& prefs, ShopCatalogue& catalogue) {
    // Flags are set here and never cleared, so a second run over the same settings changes
    // nothing.
    for (ItemType type : {ItemType::Weapon, ItemType::Skin})
        for (ShopItemData& item : catalogue.items(type))
            if (prefs.GetInt(UnlockedKey(item.itemType, item.index)) == kUnlockedValue)
                item.isUnlocked = true;
}

void UnlockAndSave(KeyValueStore& prefs, ShopItemData& item) {
    item.isUnlocked = true;
    prefs.SetInt(UnlockedKey(item.itemType, item.index), kUnlockedValue);
}

}  // namespace dh
