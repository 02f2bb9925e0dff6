#pragma once
// Everything the shop sells, as designers write it in one file: per kind, a list whose entry i is
// item i (its shop record and its battle stats together, so the two cannot drift apart).
//
//   catalogue/shop.json
//   {"weapons": [{"itemName": "Iron Sword", "cost": 0, "adsToWatch": 0,
//                 "sprite": "ui/shop/weapon_iron_sword", "isUnlocked": true,
//                 "damageAmount": 1.5, "weaponCooldownTime": 0.6}, ...],
//    "skins":   [{"itemName": "Knight", "cost": 0, "adsToWatch": 0, "sprite": "ui/shop/skin_knight",
//                 "isUnlocked": true, "health": 10, "stamina": 10}, ...]}
//
// "adsWatched" may be given too (0 when absent); nothing reads it. Item 0 of each kind is the one a
// fresh install has chosen, so each list must have one and it must start unlocked.
//
// Loaded through the asset library, the catalogue is one live object for the whole run: an item the
// shop unlocks is unlocked for every reader at once. "isUnlocked" is the authored state; what the
// player bought or earned by ads is saved apart (saved_unlocks.h) and laid over it when the shop
// starts, so it holds after a restart too.

#include <vector>

#include "economy/character_data.h"
#include "economy/item_type.h"
#include "economy/shop_item_data.h"
#include "economy/weapon_data.h"

namespace dh {

class JsonReader;
class World;

inline constexpr const char* kShopCatalogueResource = "catalogue/shop";

struct ShopCatalogue {
    std::vector<ShopItemData> weaponsShopData;     // position = index
    std::vector<ShopItemData> charactersShopData;  // position = index
    std::vector<WeaponData> weaponsData;           // same order as weaponsShopData
    std::vector<CharacterData> characterData;      // same order as charactersShopData

    std::vector<ShopItemData>& items(ItemType type) {
        return type == ItemType::Skin ? charactersShopData : weaponsShopData;
    }
    const std::vector<ShopItemData>& items(ItemType type) const {
        return type == ItemType::Skin ? charactersShopData : weaponsShopData;
    }

    static ShopCatalogue FromJson(const JsonReader& json);
    // The world's catalogue (kShopCatalogueResource), loaded on first use; throws AssetError for
    // bad data.
    static ShopCatalogue& Of(World& world);
};

}  // namespace dh
