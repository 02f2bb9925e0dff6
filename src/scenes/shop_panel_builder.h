#pragma once
// The shop of the menu scene, built under the menu's canvas:
//
//   "Shop Panel"                  slides in from the right (ShopPanelSlide); hidden while out
//     "Close Button"              closes the shop (Menu::ToggleShopPanel(0))
//     "Tabs"/"Weapons Tab", "Tabs"/"Skins Tab"      ShopManager::OpenTab(0 / 1)
//     "Pages"/"Weapons Page"/"Items", "Pages"/"Skins Page"/"Items"   the tiles "Item 0", ...
//     "Selected Item Text", "Weapon Stats" (damage bar), "Character Stats" (health, stamina)
//     "Buy Button", "Watch Ad Button"   each with a label child "Label"
//
// and a top-level "Shop Display" with one display character per skin ("Display Knight", ...),
// each holding a "Weapons" object with one child per weapon. The ShopManager and the panel's
// slide sit on the canvas object, so the shop is built when the menu starts, shown or not. The
// tiles are named as controls "item:weapon:N" and "item:skin:N".

namespace dh {

class Menu;
class SceneObject;
class ShopManager;
class World;
struct ShopCatalogue;

ShopManager& BuildShopPanel(World& world, SceneObject& canvas, Menu& menu, ShopCatalogue& catalogue);

}  // namespace dh
