#pragma once
// One item on sale in the shop: what the tile shows and how the item can be unlocked. Its position
// in the catalogue list is its `index`; the live count of watched ads is in the saved settings
// under adsWatchedKey(), not in `adsWatched`.

#include <cstdint>
#include <string>

#include "economy/item_type.h"

namespace dh {

class JsonReader;

struct ShopItemData {
    ItemType itemType = ItemType::Weapon;
    std::string itemName;
    std::int32_t index = 0;
    std::int32_t cost = 0;        // coins; 0: coins cannot buy it
    std::int32_t adsToWatch = 0;  // rewarded ads that unlock it; 0: ads cannot unlock it
    std::int32_t adsWatched = 0;  // as authored; nothing reads it
    std::string sprite;           // picture resource name for the tile
    bool isUnlocked = false;      // authored starting state; the shop sets it at run time

    bool buyableWithCoins() const { return cost > 0; }
    bool unlockableByAds() const { return adsToWatch > 0; }
    // "Weapon2", "Skin0", ...
    std::string adsWatchedKey() const { return AdsWatchedKey(itemType, index); }

    // The shop fields of one catalogue entry; kind and position come from the list holding it.
    // Costs and ad counts below 0 are rejected: a negative price would pay the player for buying.
    static ShopItemData FromJson(const JsonReader& json, ItemType type, std::int32_t position);
};

}  // namespace dh
