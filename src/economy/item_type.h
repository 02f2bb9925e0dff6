#pragma once
// The two kinds of goods in the shop, and the saved-setting keys built from them. The enumerator
// names are part of stored keys ("Weapon2", "Skin0"), so they must never be renamed.

#include <cstdint>
#include <string>
#include <string_view>

namespace dh {

enum class ItemType : std::int32_t {
    Weapon = 0,
    Skin = 1,
};

// Saved index of the chosen weapon / skin.
inline constexpr std::string_view kChosenWeaponKey = "PlayerWeapon";
inline constexpr std::string_view kChosenSkinKey = "PlayerSkin";

// "Weapon" or "Skin", exactly as in stored keys.
constexpr std::string_view ItemTypeName(ItemType type) {
    return type == ItemType::Skin ? "Skin" : "Weapon";
}

// The key that saves the chosen item of this kind: "PlayerWeapon" or "PlayerSkin".
constexpr std::string_view SelectionKey(ItemType type) {
    return type == ItemType::Skin ? kChosenSkinKey : kChosenWeaponKey;
}

// The key that counts rewarded ads watched for one item: the kind's name and the index in decimal,
// with no separator ("Weapon" and 3 give "Weapon3").
inline std::string AdsWatchedKey(ItemType type, std::int32_t index) {
    std::string key(ItemTypeName(type));
    key += std::to_string(index);
    return key;
}

}  // namespace dh
