#pragma once
// What a fighter looks like: its build, colours, armour pieces, shield and weapon. Each enemy kind
// has its own silhouette (a lean Grunt, a Shieldbearer behind a tall shield, a broad Brute, a
// Veteran under a crested helmet); each player skin its own colours and head piece, and a cape
// that makes the player easy to pick out from behind.

#include <string_view>

#include "platform/math/vec.h"

namespace dh {

enum class HeadPiece { Bare, Cap, Kettle, Crested, GreatHelm, Hood, Horned, Crowned };
enum class ShieldStyle { Buckler, Round, Tower, Kite };
// The four weapons the shop sells, in its order, then the enemies' own.
enum class WeaponStyle {
    IronSword,
    Broadsword,
    RuneBlade,
    DragonFang,
    Shortsword,
    Cleaver,
    Longsword,
    Count
};
inline constexpr int kShopWeaponCount = 4;

struct FigureLook {
    float height = 1.8f;  // metres, feet to crown
    float width = 1;      // shoulders and hips across, 1 for a plain build
    float bulk = 1;       // limbs' thickness
    Color skin = Color::FromBytes(224, 180, 140, 255);
    Color cloth = Color::FromBytes(120, 120, 120, 255);   // tunic and sleeves
    Color armour = Color::FromBytes(170, 172, 180, 255);  // helmet, plates
    Color trim = Color::FromBytes(200, 170, 80, 255);     // belt buckle, crest, rims
    Color legs = Color::FromBytes(70, 60, 50, 255);
    Color boots = Color::FromBytes(50, 38, 30, 255);
    HeadPiece head = HeadPiece::Cap;
    bool chestPlate = true;
    bool bareArms = false;
    bool pauldrons = false;
    bool cape = false;
    Color capeColour = Color::FromBytes(150, 30, 30, 255);
    ShieldStyle shield = ShieldStyle::Round;
    Color shieldColour = Color::FromBytes(120, 80, 45, 255);
    WeaponStyle weapon = WeaponStyle::IronSword;
};

// The look of an enemy kind by its name, in its data colour; an unknown kind gets a plain look.
FigureLook EnemyLook(std::string_view kind, Color colour, float height);
// The look of player skin `index` (the shop's order) in its data colour, holding `weapon` (the
// shop's weapon index; out of range gives the first).
FigureLook PlayerLook(int index, Color colour, int weapon);
WeaponStyle ShopWeapon(int index);

}  // namespace dh
