/*
 * Builds the shop's tiles, previews the item clicked and unlocks items for coins or rewarded ads.
 * Start lays saved unlocks over the catalogue, creates the tiles and shows the saved choice; from
 * then on a tile click runs SelectItem, which points the buy and ad buttons at that item. The
 * selected indices say what is previewed and may name a locked item, while the saved choice is
 * written only for an unlocked one, so leaving the shop can fall back to it.
 */
#include "economy/shop_manager.h"

#include <string>

#include "economy/coin_manager.h"
#include "economy/saved_unlocks.h"
#include "economy/shop_catalogue.h"
#include "economy/shop_item.h"
#include "economy/shop_item_attribute.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/prefs/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/icons.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "presentation/menu.h"
#include "presentation/player_mesh.h"
#include "presentation/shop_notice.h"
#include "presentation/sound_manager.h"
#include "services/qx_ad_manager.h"

namespace dh {

namespace {

void Show(const ObjectRef& object, bool shown) {
    if (SceneObject* o = object.Get()) o->SetActive(shown);
}

void ShowButton(const Ref<Button>& button, bool shown) {
    if (Button* b = button.Get()) b->gameObject().SetActive(shown);
}

void SetButtonLabel(const Ref<Button>& button, const std::string& text) {
    if (Button* b = button.Get())
        if (TextLabel* label = b->gameObject().GetComponentInChildren<TextLabel>(true)) label->SetText(text);
}

void SetText(const Ref<TextLabel>& label, const std::string& text) {
    if (TextLabel* l = label.Get()) l->SetText(text);
}

// Looks the child up by name on each call; a missing tile or child is skipped.
void ShowChild(const SceneObject* tile, const char* name, bool shown) {
    if (!tile) return;
    if (SceneObject* child = tile->Find(name)) child->SetActive(shown);
}

// Coins go through the kept coin manager when there is one, else straight to the saved balance.
int32_t TotalCoins(World& world) {
    if (CoinManager* coins = CoinManager::Instance(world)) return coins->GetTotalCoins();
    return world.prefs().GetInt(kCoinsKey);
}

void SetTotalCoins(World& world, int32_t amount) {
    // SetTotalCoins returns nothing; the return is here to skip the direct write below.
    if (CoinManager* coins = CoinManager::Instance(world)) return coins->SetTotalCoins(amount);
    world.prefs().SetInt(kCoinsKey, amount);
}

}  // namespace

void ShopManager::Awake() {
    RegisterInstance(this);
}

void ShopManager::Start() {
    // A catalogue assigned before Start is used as it is.
    if (!catalogue) catalogue = &ShopCatalogue::Of(world());
    // Must precede SetShopItems, which reads isUnlocked to set each tile's lock mark.
    RestoreSavedUnlocks(world().prefs(), *catalogue);

    // The slots are sized first because SetShopItems writes them by position. If it returns early
    // they stay empty, and Tile then finds nothing to mark.
    weaponItems_.assign(catalogue->weaponsShopData.size(), ObjectRef{});
    skinItems_.assign(catalogue->charactersShopData.size(), ObjectRef{});
    SetShopItems(ItemType::Weapon);
    SetShopItems(ItemType::Skin);

    // Saved indices are used as read. One outside the lists marks no tile, shows no model and
    // leaves the bars and the item text alone.
    selectedCharacterIndex_ = world().prefs().GetInt(kChosenSkinKey);
    selectedWeaponIndex_ = world().prefs().GetInt(kChosenWeaponKey);
    SetSelectionUI(selectedCharacterIndex_, ItemType::Skin);
    SetSelectionUI(selectedWeaponIndex_, ItemType::Weapon);
    SetPlayerSkin();
    SetCharacterAttributes(selectedCharacterIndex_);
    SetWeaponAttributes(selectedWeaponIndex_);
    if (const ShopItemData* weapon = Item(ItemType::Weapon, selectedWeaponIndex_))
        SetText(selectedItemText, weapon->itemName);
}

// Gives the live catalogue record, not a copy, so an unlock made through it is seen by every later
// lookup; null for an index outside the list.
ShopItemData* ShopManager::Item(ItemType type, int index) const {
    if (!catalogue || index < 0) return nullptr;
    auto& list = catalogue->items(type);
    return static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

SceneObject* ShopManager::Tile(ItemType type, int index) const {
    const auto& tiles = type == ItemType::Skin ? skinItems_ : weaponItems_;
    if (index < 0 || static_cast<size_t>(index) >= tiles.size()) return nullptr;
    return tiles[static_cast<size_t>(index)].Get();
}

SceneObject* ShopManager::DisplayModel(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= characters.size()) return nullptr;
    return characters[static_cast<size_t>(index)].Get();
}

void ShopManager::ShowWeaponOn(int model, int weapon) const {
    if (SceneObject* o = DisplayModel(model))
        if (const PlayerMesh* mesh = o->GetComponent<PlayerMesh>()) mesh->ShowOnlyWeapon(weapon);
}

void ShopManager::SetShopItems(ItemType type) {
    SceneObject* parent = (type == ItemType::Skin ? skinsItemContainer : gunsItemContainer).Get();
    if (!parent || !shopItemTemplate) return;
    const auto& list = catalogue->items(type);
    auto& tiles = Tiles(type);
    for (size_t i = 0; i < list.size(); ++i) {
        const ShopItemData& item = list[i];
        SceneObject& tile = world().Instantiate(shopItemTemplate, parent);
        tile.SetName("Item " + std::to_string(i));
        if (auto* rect = tile.GetComponent<RectTransform>()) {
            // With 3 columns, item 7 lands in column 1, row 2. A column count of 0 or less puts
            // everything in one row and avoids dividing by zero.
            const int column = tileColumns > 0 ? static_cast<int>(i) % tileColumns : static_cast<int>(i);
            const int row = tileColumns > 0 ? static_cast<int>(i) / tileColumns : 0;
            rect->anchoredPosition = tileOrigin + Vec2{tileStep.x * static_cast<float>(column),
                                                       tileStep.y * static_cast<float>(row)};
        }
        if (const ShopItem* shopItem = tile.GetComponent<ShopItem>()) {
            if (Image* image = shopItem->itemImage.Get()) image->sprite = item.sprite;
            SetText(shopItem->itemNameText, item.itemName);
            // Index and type are captured by value, as the click comes long after this loop has
            // ended.
            const int index = item.index;
            if (Button* button = shopItem->button.Get())
                button->onClick.AddListener(this, [this, index, type] { SelectItem(index, type); });
        }
        ShowChild(&tile, ShopItem::kLockImageName, !item.isUnlocked);
        tiles[i] = ObjectRef(&tile);
    }
}

// Clears every mark of this kind before setting one, so at most one tile is marked; an index
// without a tile leaves none.
void ShopManager::SetSelectionUI(int index, ItemType type) {
    const auto& tiles = Tiles(type);
    for (const ObjectRef& tile : tiles) ShowChild(tile.Get(), ShopItem::kSelectionUIName, false);
    ShowChild(Tile(type, index), ShopItem::kSelectionUIName, true);
}

// Reads both selected indices, so they must be set before the call.
void ShopManager::SetPlayerSkin() {
    for (const ObjectRef& model : characters) Show(model, false);
    if (SceneObject* model = DisplayModel(selectedCharacterIndex_)) model->SetActive(true);
    ShowWeaponOn(selectedCharacterIndex_, selectedWeaponIndex_);
}

// An index outside the list leaves the bars as they were. A health of 10 fills its bar to 10 / 15,
// about two thirds.
void ShopManager::SetCharacterAttributes(int index) {
    if (!catalogue || index < 0 || static_cast<size_t>(index) >= catalogue->characterData.size()) return;
    const CharacterData& stats = catalogue->characterData[static_cast<size_t>(index)];
    if (ShopItemAttribute* bar = healthAttribute.Get()) bar->SetFill(stats.healthBarFill());
    if (ShopItemAttribute* bar = staminaAttribute.Get()) bar->SetFill(stats.staminaBarFill());
}

void ShopManager::SetWeaponAttributes(int index) {
    if (!catalogue || index < 0 || static_cast<size_t>(index) >= catalogue->weaponsData.size()) return;
    if (ShopItemAttribute* bar = damageAttribute.Get())
        bar->SetFill(catalogue->weaponsData[static_cast<size_t>(index)].damageBarFill());
}

// With 2 of 5 ads watched the button reads "2/5".
void ShopManager::SetAdLabel(const ShopItemData& item, int32_t watched) {
    SetButtonLabel(watchAdButton, std::to_string(watched) + "/" + std::to_string(item.adsToWatch));
}

// Previews the item whether it is locked or not; the lock state decides only which buttons appear
// and whether the choice is saved.
void ShopManager::SelectItem(int index, ItemType type) {
    PlayClick();
    ShopItemData* item = Item(type, index);
    if (!item) return;
    currItemType_ = type;
    currItemIndex_ = index;
    currItemGO_ = ObjectRef(Tile(type, index));
    SetSelectionUI(index, type);

    // An unlocked item shows neither button. A locked one may show both: cost 0 with 3 ads to
    // watch shows just the ad button.
    ShowButton(buyButton, !item->isUnlocked && item->buyableWithCoins());
    ShowButton(watchAdButton, !item->isUnlocked && item->unlockableByAds());
    SetButtonLabel(buyButton, std::to_string(item->cost));
    SetAdLabel(*item, world().prefs().GetInt(item->adsWatchedKey()));
    if (Button* buy = buyButton.Get()) {
        // Without the removal, listeners from earlier selections would pile up: after clicking
        // items 1 and 2, one press would try to buy both.
        buy->onClick.RemoveAllListeners();
        buy->onClick.AddListener(this, [this, index, type] { BuyItem(index, type); });
    }
    if (Button* watch = watchAdButton.Get()) {
        watch->onClick.RemoveAllListeners();
        // This listener carries no item: WatchAdForItem reads the current type and index, set
        // above, when the button is pressed.
        watch->onClick.AddListener(this, &ShopManager::WatchAdForItem);
    }

    if (type == ItemType::Weapon) {
        // A locked weapon is previewed but not saved, so SetPlayerSkinOnShopExit goes back to the
        // last saved one.
        if (item->isUnlocked) world().prefs().SetInt(kChosenWeaponKey, index);
        selectedWeaponIndex_ = index;
        ShowWeaponOn(selectedCharacterIndex_, index);
        SetWeaponAttributes(index);
    } else {
        if (item->isUnlocked) world().prefs().SetInt(kChosenSkinKey, index);
        for (const ObjectRef& model : characters) Show(model, false);
        selectedCharacterIndex_ = index;
        if (SceneObject* model = DisplayModel(index)) model->SetActive(true);
        // The weapon was last set on the previous model, so the newly shown one has to be given it
        // too.
        ShowWeaponOn(index, selectedWeaponIndex_);
        SetCharacterAttributes(index);
    }
    SetText(selectedItemText, item->itemName);
}

void ShopManager::BuyItem(int index, ItemType type) {
    PlayClick();
    ShopItemData* item = Item(type, index);
    // Refusing an unlocked item keeps a repeated press from taking the coins twice.
    if (!item || item->isUnlocked) return;
    // A balance equal to the price is enough: 100 coins buy an item costing 100 and leave 0.
    if (TotalCoins(world()) < item->cost) {
        Notify(ShopNotice::kNotEnoughCoins, icons::kCoin, Color{1, 0.45f, 0.4f, 1});
        return;
    }
    ShowButton(buyButton, false);
    ShowButton(watchAdButton, false);
    // The unlock is saved before the coins are taken: an interruption between the two must not
    // leave a player who paid without the item.
    UnlockAndSave(world().prefs(), *item);
    // Buying also chooses the item, so it becomes the saved selection without another click.
    world().prefs().SetInt(SelectionKey(type), index);
    ShowChild(Tile(type, index), ShopItem::kLockImageName, false);
    SetTotalCoins(world(), TotalCoins(world()) - item->cost);
    // SetCoinsText is given no amount, so the new balance is stored before this call.
    if (Menu* menu = Menu::Instance(world())) menu->SetCoinsText();
    Notify("Bought: " + item->itemName, icons::kCheck, Color{0.3f, 0.85f, 0.45f, 1});
}

void ShopManager::Notify(std::string_view message, const char* icon, Color colour) {
    if (ShopNotice* n = notice.Get()) n->Show(message, icon, colour);
}

void ShopManager::WatchAdForItem() {
    QXAdManager* ads = QXAdManager::Instance(world());
    // Allows one request at a time; a press while an ad is pending is ignored.
    if (adPending_ || !ads || !Item(currItemType_, currItemIndex_)) return;
    // The result may arrive after this shop is gone, so the callback holds a reference it checks
    // first. Type and index are copied because the player may select another tile meanwhile.
    const Ref<ShopManager> self(this);
    const ItemType type = currItemType_;
    const int index = currItemIndex_;
    // Set before the request, since the callback can run inside it: set afterwards, it would
    // overwrite the false stored by WatchAdForItemResult and block later ads.
    adPending_ = true;
    ads->ShowRewardedAd([self, type, index](bool granted) {
        if (ShopManager* shop = self.Get()) shop->WatchAdForItemResult(type, index, granted);
    });
    // A refused request never calls back, and one with no ad ready has called back already: only
    // a shown ad leaves the callback waiting.
    adPending_ = adPending_ && static_cast<bool>(ads->OnRewarded);
}

// Credits the item the ad was requested for, even if another is on display by now; the ad label
// and buttons change only when it is still the current one.
void ShopManager::WatchAdForItemResult(ItemType type, int index, bool value) {
    adPending_ = false;
    ShopItemData* item = Item(type, index);
    if (!item) return;
    KeyValueStore& prefs = world().prefs();
    const std::string key = item->adsWatchedKey();
    int32_t count = prefs.GetInt(key);
    const bool shown = currItemType_ == type && currItemIndex_ == index;
    if (value) {
        ++count;
        if (shown) SetAdLabel(*item, count);
        // With 3 ads required and 2 saved, this grant makes 3 and unlocks the item. The comparison
        // also covers a saved count already above the target.
        if (count >= item->adsToWatch && !item->isUnlocked) {
            if (shown) {
                ShowButton(buyButton, false);
                ShowButton(watchAdButton, false);
            }
            UnlockAndSave(prefs, *item);
            // The saved choice moves to this item, but the selected indices stay, so the preview
            // is unaffected until they are next read from the settings.
            prefs.SetInt(SelectionKey(type), index);
            ShowChild(Tile(type, index), ShopItem::kLockImageName, false);
            Notify("Unlocked: " + item->itemName, icons::kCheck, Color{0.3f, 0.85f, 0.45f, 1});
        }
    }
    // Runs for a refused reward too, writing back the count just read.
    prefs.SetInt(key, count);
}

// Tab 1 shows the skin stats and tab 0 the weapon stats, each with the name of the item previewed
// there. Other indices leave the stats and name alone but still hide all tabs, then show their own
// if it exists.
void ShopManager::OpenTab(int index) {
    PlayClick();
    if (index == 1) {
        Show(wAttParent, false);
        Show(chAttParent, true);
        if (const ShopItemData* skin = Item(ItemType::Skin, selectedCharacterIndex_))
            SetText(selectedItemText, skin->itemName);
    } else if (index == 0) {
        Show(chAttParent, false);
        Show(wAttParent, true);
        if (const ShopItemData* weapon = Item(ItemType::Weapon, selectedWeaponIndex_))
            SetText(selectedItemText, weapon->itemName);
    }
    for (const ObjectRef& tab : tabs) Show(tab, false);
    if (index >= 0 && static_cast<size_t>(index) < tabs.size()) Show(tabs[static_cast<size_t>(index)], true);
}

// Replaces the preview with the saved choice: with skin 1 saved and locked skin 4 previewed, model
// 1 returns, holding the saved weapon.
void ShopManager::SetPlayerSkinOnShopExit() {
    for (const ObjectRef& model : characters) Show(model, false);
    selectedCharacterIndex_ = world().prefs().GetInt(kChosenSkinKey);
    if (SceneObject* model = DisplayModel(selectedCharacterIndex_)) model->SetActive(true);
    selectedWeaponIndex_ = world().prefs().GetInt(kChosenWeaponKey);
    ShowWeaponOn(selectedCharacterIndex_, selectedWeaponIndex_);
    SetSelectionUI(selectedCharacterIndex_, ItemType::Skin);
    SetSelectionUI(selectedWeaponIndex_, ItemType::Weapon);
    ShowButton(buyButton, false);
}

void ShopManager::PlayClick() {
    if (SoundManager* sound = SoundManager::Instance(world())) sound->PlayUISound("Click");
}

}  // namespace dh
