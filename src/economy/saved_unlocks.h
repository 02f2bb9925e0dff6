#pragma once
// Items unlocked in the shop (bought or earned by ads) are saved under keys of their own, so a
// player who paid keeps the item after the app restarts: "Unlocked" followed by the ads-watched
// key of the item ("UnlockedWeapon3", "UnlockedSkin2"), value 1. The chosen indices and the ad
// counts keep their own keys; these only record that an item may be chosen. Only the value 1
// unlocks: a key holding 0 (or a damaged value) leaves the item as authored.

#include <string>

#include "economy/item_type.h"
#include "economy/shop_item_data.h"

namespace dh {

class KeyValueStore;
struct ShopCatalogue;

inline constexpr std::string_view kUnlockedKeyPrefix = "Unlocked";
inline constexpr std::int32_t kUnlockedValue = 1;

// "Unlocked" + "Weapon" + "3".
std::string UnlockedKey(ItemType type, std::int32_t index);

// Marks every item with a saved unlock as unlocked; authored unlocks stay as they are.
void RestoreSavedUnlocks(const KeyValueStore& prefs, ShopCatalogue& catalogue);

// Unlocks the item in memory and saves that it is unlocked.
void UnlockAndSave(KeyValueStore& prefs, ShopItemData& item);

}  // namespace dh
