/*
 * Turns one catalogue entry's JSON into a shop record; the caller supplies kind and position,
 * which later form the key of the saved ad count.
 */
#include "economy/shop_item_data.h"

#include "platform/assets/json_reader.h"

namespace dh {

ShopItemData ShopItemData::FromJson(const JsonReader& json, ItemType type, std::int32_t position) {
    ShopItemData item;
    item.itemType = type;
    item.index = position;
    item.itemName = json.String("itemName");
    item.cost = json.IntAtLeast("cost", 0);
    item.adsToWatch = json.IntAtLeast("adsToWatch", 0);
    item.adsWatched = json.IntOr("adsWatched", 0);
    item.sprite = json.ResourceName("sprite");
    item.isUnlocked = json.Bool("isUnlocked");
    return item;
}

}  // namespace dh
