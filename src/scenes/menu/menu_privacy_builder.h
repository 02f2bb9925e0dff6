#pragma once
// The menu's privacy panel: builds the `MenuPrivacyPolicy` and the panel it opens, and binds the
// menu's privacy button to open it. The menu builder calls this once per "Menu" scene load.

namespace dh {

class Button;
class World;

void BuildMenuPrivacy(World& world, Button& privacyButton);

}  // namespace dh
