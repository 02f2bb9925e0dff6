#pragma once
// The "Menu" scene, in creation order (which is start order):
//   the kept managers (hub and coin manager), the sound manager, the service objects, then
//   "Menu Canvas" with Menu, ShopManager and the shop's slide on it:
//     "Main Menu Buttons"   play, the chapter list ("Chapters"/"Chapter N Button"), shop, music,
//                           privacy, settings and quit buttons
//     "Coins"/"Coins Text"  the saved balance
//     "Level Panels"/"Chapter N Panel"   one per chapter, hidden until its chapter opens: a dim
//                           backdrop with a "Window" and a close button, and "Buttons"/"Level n"
//                           (numbers running on across chapters)
//     "Shop Panel"          see shop_panel_builder.h
//     "Loading Screen"      shown while a battle is about to load, its "Bar" filling over the wait
//     "Dialog"              the quit question
//   the display characters, the privacy panel (BuildMenuPrivacy) and the "EventSystem".
//
// The chapters and their level counts are the campaign's; the shop's goods are the catalogue's,
// read (and checked) when the scene is built, so bad data there stops the menu with an AssetError
// naming the file and field.

namespace dh {

class World;

// The music switch's two pictures (platform/ui/icons.h).
inline constexpr const char* kMuteSprite = "icons/music_off";
inline constexpr const char* kUnMuteSprite = "icons/music_on";

void BuildMenuScene(World& world);

}  // namespace dh
