#pragma once
// What the shop's screen shows beside the shop's own labels, kept up to date as the shop works:
// on every tile the item's state (its price with the coin, its ad progress with the video icon,
// "Owned", or "Equipped" with a check mark), the picture of the item on show, the balance, which
// tab is open, and the buy button plain with its price in red while the balance falls short of it.
// It looks at the shop and the saved settings and changes a text only when what it shows changes.

#include <string>
#include <vector>

#include "economy/item_type.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace dh {

class Button;
class Image;
class ShopManager;
class TextLabel;

class ShopStatusView : public Component {
  public:
    static constexpr const char* kStatusIconName = "Status Icon";
    static constexpr const char* kStatusTextName = "Status Text";

    Ref<ShopManager> shop;
    Ref<TextLabel> coinsText;
    Ref<Image> preview;
    Ref<Button> weaponsTab, skinsTab;

    void Update() override;

    enum class TileState { Locked, Priced, Ads, Owned, Equipped };

  private:
    struct Shown {
        TileState state = TileState::Locked;
        int number = -1;  // the price or the ads watched
        bool drawn = false;
    };
    void ShowTile(ItemType type, int index, Shown& shown);

    std::vector<Shown> weapons_, skins_;
    std::vector<std::string> weaponAdKeys_, skinAdKeys_;
    int coins_ = -1;
    int tab_ = -1;
    std::string previewSprite_;
    bool buyShort_ = false;
};

}  // namespace dh
