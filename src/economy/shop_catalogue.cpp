/*
 * Parses the shop file into the catalogue's four lists. Each kind's array is walked for field
 * names, then for shop records, then for battle stats; walking the same array in the same order is
 * what keeps position i the same item in both of its lists.
 */
#include "economy/shop_catalogue.h"

#include "platform/assets/asset_library.h"
#include "platform/assets/json_reader.h"
#include "platform/core/world.h"

namespace dh {

namespace {

// Shared checks of one kind's list: at least item 0, which starts unlocked.
void ReadItems(const JsonArray& list, ItemType type, std::vector<ShopItemData>& out) {
    // Has to come first, since out.front() and list[0] below need an entry to exist.
    if (list.Empty())
        list.Reader().FailHere("expected at least one item (item 0 is the one chosen at first start)");
    out.reserve(list.Size());
    // The size is taken before the push, so the first entry gets position 0 and the second 1,
    // matching their slots.
    for (const JsonReader& entry : list)
        out.push_back(ShopItemData::FromJson(entry, type, static_cast<std::int32_t>(out.size())));
    if (!out.front().isUnlocked)
        list[0].Fail("isUnlocked",
                     "expected true (item 0 is the one chosen at first start, so it must be usable)");
}

}  // namespace

ShopCatalogue ShopCatalogue::FromJson(const JsonReader& json) {
    json.OnlyFields({"weapons", "skins"});
    ShopCatalogue catalogue;

    const JsonArray weapons = json.Array("weapons");
    // Names are checked here against shop and battle fields together, because one entry feeds both
    // records.
    for (const JsonReader& entry : weapons)
        entry.OnlyFields({"itemName", "cost", "adsToWatch", "adsWatched", "sprite", "isUnlocked",
                          "damageAmount", "weaponCooldownTime"});
    ReadItems(weapons, ItemType::Weapon, catalogue.weaponsShopData);
    catalogue.weaponsData.reserve(weapons.Size());
    for (const JsonReader& entry : weapons)
        catalogue.weaponsData.push_back(
            WeaponData::FromJson(entry, static_cast<std::int32_t>(catalogue.weaponsData.size())));

    const JsonArray skins = json.Array("skins");
    for (const JsonReader& entry : skins)
        entry.OnlyFields(
            {"itemName", "cost", "adsToWatch", "adsWatched", "sprite", "isUnlocked", "health", "stamina"});
    ReadItems(skins, ItemType::Skin, catalogue.charactersShopData);
    catalogue.characterData.reserve(skins.Size());
    for (const JsonReader& entry : skins) catalogue.characterData.push_back(CharacterData::FromJson(entry));

    return catalogue;
}

ShopCatalogue& ShopCatalogue::Of(World& world) {
    return world.assets().Get<ShopCatalogue>(kShopCatalogueResource);
}

}  // namespace dh
