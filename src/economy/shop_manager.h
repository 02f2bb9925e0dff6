#pragma once
// Runs the menu's shop panel: one tile per catalogue item on two tab pages (weapons, skins), a
// preview of the tapped item on the display characters with its stat bars, the saved choice when
// the tapped item is unlocked, buying for coins and unlocking by rewarded ads, and putting the
// display back to the saved skin and weapon when the shop closes.
//
// The item records are the world's catalogue (ShopCatalogue::Of), so an unlock holds for every
// reader for the rest of the run; it is also saved (saved_unlocks.h), so it holds after a restart.
// The shop reapplies the saved unlocks when it starts.
//
// A rewarded ad is credited to the item it was asked for, even if another tile was tapped before
// the result came back; the labels follow only while that item is still the one shown. While a
// request waits for its result the watch-ad button asks for nothing more: a second request would
// take the first one's place with the ad manager, and the first ad's reward would reach nobody.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "economy/item_type.h"
#include "economy/shop_item_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene_template.h"
#include "platform/core/single_instance.h"
#include "platform/math/vec.h"

namespace dh {

class Button;
class ShopItemAttribute;
class ShopNotice;
class TextLabel;
struct ShopCatalogue;

class ShopManager : public Component, public SingleInstance<ShopManager> {
  public:
    // The catalogue the shop sells from; null: the world's (ShopCatalogue::Of) when it starts.
    ShopCatalogue* catalogue = nullptr;

    ObjectRef chAttParent;  // character stat bars
    Ref<ShopItemAttribute> healthAttribute;
    Ref<ShopItemAttribute> staminaAttribute;
    ObjectRef wAttParent;  // weapon stat bar
    Ref<ShopItemAttribute> damageAttribute;
    ObjectRef gunsItemContainer;
    ObjectRef skinsItemContainer;
    // One display model per skin, each with a PlayerMesh whose weapon holder has one child per weapon.
    std::vector<ObjectRef> characters;
    std::vector<ObjectRef> tabs;     // 0 weapons, 1 skins
    SceneTemplate shopItemTemplate;  // a tile with a ShopItem
    // Where tile i goes in its container: row-major from tileOrigin, tileColumns to a row.
    Vec2 tileOrigin{0, 0};
    Vec2 tileStep{240, -240};
    int tileColumns = 4;
    Ref<TextLabel> selectedItemText;
    Ref<Button> buyButton;      // its child label shows the cost
    Ref<Button> watchAdButton;  // its child label shows "watched/needed"
    // Says what a tap did when nothing else on screen would: a purchase, an unlock, a price the
    // balance cannot pay. None: those pass silently.
    Ref<ShopNotice> notice;

    void Awake() override;
    void Start() override;

    // A tile was tapped: preview the item, save it as the choice when it is unlocked.
    void SelectItem(int index, ItemType type);
    void OpenTab(int index);
    // The shop has closed: back to the saved skin and weapon.
    void SetPlayerSkinOnShopExit();

    // The tile made for an item, or null.
    SceneObject* Tile(ItemType type, int index) const;
    int selectedCharacterIndex() const { return selectedCharacterIndex_; }
    int selectedWeaponIndex() const { return selectedWeaponIndex_; }

  private:
    void SetShopItems(ItemType type);
    void SetSelectionUI(int index, ItemType type);
    void SetPlayerSkin();
    void SetCharacterAttributes(int index);
    void SetWeaponAttributes(int index);
    void BuyItem(int index, ItemType type);
    void WatchAdForItem();
    void WatchAdForItemResult(ItemType type, int index, bool value);

    ShopItemData* Item(ItemType type, int index) const;
    std::vector<ObjectRef>& Tiles(ItemType type) {
        return type == ItemType::Skin ? skinItems_ : weaponItems_;
    }
    SceneObject* DisplayModel(int index) const;
    void ShowWeaponOn(int model, int weapon) const;
    void SetAdLabel(const ShopItemData& item, int32_t watched);
    void PlayClick();
    void Notify(std::string_view message, const char* icon, Color colour);

    int selectedCharacterIndex_ = 0;
    int selectedWeaponIndex_ = 0;
    std::vector<ObjectRef> weaponItems_;
    std::vector<ObjectRef> skinItems_;
    // The item last tapped, and its tile.
    ItemType currItemType_ = ItemType::Weapon;
    int currItemIndex_ = -1;
    bool adPending_ = false;  // a rewarded request waits for its result
    ObjectRef currItemGO_;
};

}  // namespace dh
