#pragma once
// The shop's pictures of its goods, drawn from shapes rather than shipped: each catalogue item's
// `sprite` names a picture made here and added to the world's PictureLibrary. A weapon is a blade
// on the diagonal whose length follows its damage, in one of four styles by its place in the list
// (plain iron, broad with a wide guard, runed with a blue glow, a red curved fang); a skin is a
// fighter's head and shoulders in one of four looks (knight, hooded ranger, horned berserker,
// crested paladin).

namespace dh {

class PictureLibrary;
struct Picture;
struct ShopCatalogue;

Picture WeaponPicture(int style, float damage);
Picture SkinPicture(int style);
// Adds a picture under every item's sprite name (an item without one gets none).
void AddItemPictures(PictureLibrary& library, const ShopCatalogue& catalogue);

}  // namespace dh
