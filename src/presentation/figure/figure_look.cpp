/*
 * Turns an enemy kind or a player skin into a full description of the fighter to draw. Both
 * builders begin with the struct's defaults, lay down what all their fighters share, mostly tints
 * of the one data colour, and then let a branch override single fields. A branch therefore lists
 * only its differences, and a field it leaves out keeps the shared value.
 */
#include "presentation/figure/figure_look.h"

#include <algorithm>

namespace dh {

namespace {

// Caps each channel at 1 and leaves alpha alone. With k = 1.25 a channel of 0.4 becomes 0.5, while
// 0.9 would give 1.125 and stops at 1, so bright colours can shift in hue.
Color Scaled(Color c, float k) {
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

}  // namespace

WeaponStyle ShopWeapon(int index) {
    // The cast works only while the shop's weapons come first in WeaponStyle. Index 4 would be the
    // Shortsword, an enemy's weapon, so it falls back to 0 like any index out of range.
    if (index < 0 || index >= kShopWeaponCount) index = 0;
    return static_cast<WeaponStyle>(index);
}

// Kinds are matched by exact, case-sensitive name. One that matches no branch keeps the default
// cap, chest plate, round shield and iron sword over its own colour.
FigureLook EnemyLook(std::string_view kind, Color colour, float height) {
    FigureLook l;
    l.height = height;
    l.cloth = colour;
    l.legs = Scaled(colour, 0.45f);
    l.armour = Color::FromBytes(120, 118, 112, 255);
    if (kind == "Grunt") {
        l.width = 0.85f;
        l.bulk = 0.82f;
        l.head = HeadPiece::Cap;
        l.chestPlate = false;
        l.shield = ShieldStyle::Buckler;
        l.weapon = WeaponStyle::Shortsword;
        l.armour = Color::FromBytes(110, 80, 55, 255);  // leather
    } else if (kind == "Shieldbearer") {
        l.width = 1.05f;
        l.head = HeadPiece::Kettle;
        l.shield = ShieldStyle::Tower;
        l.shieldColour = Scaled(colour, 0.8f);
        l.weapon = WeaponStyle::Shortsword;
        l.pauldrons = true;
    } else if (kind == "Brute") {
        l.width = 1.45f;
        l.bulk = 1.55f;
        l.head = HeadPiece::Horned;
        l.pauldrons = true;
        l.chestPlate = false;
        l.skin = Color::FromBytes(170, 130, 100, 255);
        l.bareArms = true;
        l.shield = ShieldStyle::Buckler;
        l.weapon = WeaponStyle::Cleaver;
        l.armour = Color::FromBytes(80, 76, 74, 255);
    } else if (kind == "Veteran") {
        l.width = 1.05f;
        l.head = HeadPiece::Crested;
        l.pauldrons = true;
        l.armour = Color::FromBytes(185, 165, 110, 255);
        l.trim = Color::FromBytes(200, 30, 30, 255);
        l.shield = ShieldStyle::Round;
        l.shieldColour = Scaled(colour, 0.7f);
        l.weapon = WeaponStyle::Longsword;
    }
    return l;
}

FigureLook PlayerLook(int index, Color colour, int weapon) {
    FigureLook l;
    l.cloth = colour;
    l.capeColour = Scaled(colour, 1.25f);
    l.cape = true;
    l.legs = Scaled(colour, 0.4f);
    l.weapon = ShopWeapon(weapon);
    l.armour = Color::FromBytes(200, 205, 215, 255);
    l.shield = ShieldStyle::Kite;
    // The Berserker and Paladin keep this colour; the Ranger replaces it with brown.
    l.shieldColour = colour;
    switch (index) {
        case 1:  // Ranger: hood and leather, no plates on the shoulders
            l.head = HeadPiece::Hood;
            l.chestPlate = false;
            l.width = 0.95f;
            l.armour = Color::FromBytes(95, 120, 60, 255);
            l.trim = Color::FromBytes(160, 120, 70, 255);
            l.shield = ShieldStyle::Round;
            l.shieldColour = Color::FromBytes(110, 75, 45, 255);
            break;
        case 2:  // Berserker: horns, bare arms and heavy shoulders
            l.head = HeadPiece::Horned;
            l.chestPlate = false;
            l.pauldrons = true;
            l.width = 1.15f;
            l.bareArms = true;
            l.bulk = 1.15f;
            l.armour = Color::FromBytes(90, 70, 60, 255);
            l.shield = ShieldStyle::Round;
            break;
        case 3:  // Paladin: crowned helm, white and gold
            l.head = HeadPiece::Crowned;
            l.pauldrons = true;
            l.armour = Color::FromBytes(230, 228, 215, 255);
            l.trim = Color::FromBytes(230, 185, 60, 255);
            break;
        // Skin 0 lands here, and so does any index without a case of its own.
        default:  // Knight: closed helm and steel shoulders
            l.head = HeadPiece::GreatHelm;
            l.pauldrons = true;
            break;
    }
    return l;
}

}  // namespace dh
