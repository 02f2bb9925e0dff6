#pragma once
// The shop of the menu scene, built under the menu's canvas:
//
//   "Shop Panel"                  an opaque screen that slides in from the right (ShopPanelSlide);
//                                 hidden while out
//     "Close Button"              closes the shop (Menu::ToggleShopPanel(0))
//     "Shop Coins"                the balance, kept by ShopStatusView
//     "Tabs"/"Weapons Tab", "Tabs"/"Skins Tab"      ShopManager::OpenTab(0 / 1)
//     "Pages"/"Weapons Page"/"Items", "Pages"/"Skins Page"/"Items"   the tiles "Item 0", ...: the
//                                 item's picture and name, a status line ("Status Icon", "Status
//                                 Text": price, ad progress, owned or equipped), the lock badge
//                                 "lock Image" and the ring "Selection UI"
//     "Details"                   the picture of the item on show ("Preview"), "Selected Item Text",
//                                 "Weapon Stats" (damage bar), "Character Stats" (health, stamina)
//     "Buy Button", "Watch Ad Button"   each with a coin or video "Icon" and a label "Label"
//       "Details"/"Notice"        a short message over the name (ShopNotice): "Not enough coins",
//                                 "Bought: ..."
//
// and a top-level "Shop Display" with one display character per skin ("Display Knight", ...),
// each holding a "Weapons" object with one child per weapon. The ShopManager and the panel's
// slide sit on the canvas object, so the shop is built when the menu starts, shown or not. The
// tiles are named as controls "item:weapon:N" and "item:skin:N". The items' pictures are drawn
// (presentation/item_pictures.h) under their sprite names.

namespace dh {

class Menu;
class SceneObject;
class ShopManager;
class World;
struct ShopCatalogue;

ShopManager& BuildShopPanel(World& world, SceneObject& canvas, Menu& menu, ShopCatalogue& catalogue);

}  // namespace dh
