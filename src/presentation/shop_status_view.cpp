/*
 * Compares the shop, its catalogue and the stored settings with what was last drawn, every frame,
 * and writes to widgets where something differs. Update first makes sure the per-item caches match
 * the catalogue, then goes through the tiles, the balance, the tabs, the preview and the buy
 * button. The balance read for the coin label also decides the buy button's look, so the two agree
 * within a frame.
 */
#include "presentation/shop_status_view.h"

#include <charconv>
#include <string_view>

#include "economy/coin_manager.h"
#include "economy/shop_catalogue.h"
#include "economy/shop_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/prefs/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/icons.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/theme.h"
#include "platform/ui/widget_kit.h"

namespace dh {

namespace {

constexpr Color kShort = Color::FromBytes(255, 120, 110, 255);

// The live coin manager's total comes first; the stored value serves when no manager exists.
int32_t Balance(World& world) {
    if (CoinManager* coins = CoinManager::Instance()) return coins->GetTotalCoins();
    return world.prefs().GetInt(kCoinsKey);
}

// Uses the page's own active flag, so hiding a parent of the page does not change which tab counts
// as open. An index past the end or a missing page counts as not shown.
bool TabShown(const ShopManager& shop, size_t index) {
    if (index >= shop.tabs.size()) return false;
    const SceneObject* page = shop.tabs[index].Get();
    return page && page->activeSelf();
}

// The open tab in the bright look with dark ink, the other plain.
void MarkTab(Button* tab, bool open) {
    if (!tab) return;
    if (Image* image = tab->gameObject().GetComponent<Image>())
        ui::ApplyStyle(*image, open ? ui::theme::kPrimaryButton : ui::theme::kButton);
    const Color ink = open ? ui::theme::kTextDark : ui::theme::kText;
    if (TextLabel* label = tab->gameObject().GetComponentInChildren<TextLabel>(true)) label->color = ink;
    if (SceneObject* icon = tab->gameObject().Find("Icon"))
        if (Image* image = icon->GetComponent<Image>()) image->color = ink;
}

}  // namespace

// Works out the item's state and number, then redraws the tile if either differs from `shown`. The
// shop and its catalogue must exist and index must lie within both the item list and the ad key
// list; Update sees to that before calling.
void ShopStatusView::ShowTile(ItemType type, int index, Shown& shown) {
    ShopManager& s = *shop.Get();
    const ShopItemData& item = s.catalogue->items(type)[static_cast<size_t>(index)];
    KeyValueStore& prefs = world().prefs();
    TileState state = TileState::Locked;
    int number = 0;
    // The order of these tests decides the state: ownership hides any price, and an item that can
    // be had for coins or for ads shows its price. For an unlocked item at index 2, a stored
    // selection of 2 gives Equipped and any other gives Owned.
    if (item.isUnlocked) {
        state = prefs.GetInt(SelectionKey(type)) == index ? TileState::Equipped : TileState::Owned;
    } else if (item.buyableWithCoins()) {
        state = TileState::Priced;
        number = item.cost;
    } else if (item.unlockableByAds()) {
        state = TileState::Ads;
        const auto& keys = type == ItemType::Skin ? skinAdKeys_ : weaponAdKeys_;
        number = prefs.GetInt(keys[static_cast<size_t>(index)]);
    }
    // The number is compared as well as the state, so going from 1 to 2 watched ads redraws a tile
    // that stays in Ads. A fresh entry has drawn false, which forces its first drawing.
    if (shown.drawn && shown.state == state && shown.number == number) return;
    // Recorded before the tile is looked up, so a tile that is not there is not searched for again
    // until its state or number changes.
    shown = {state, number, true};
    const SceneObject* tile = s.Tile(type, index);
    if (!tile) return;
    Image* icon = nullptr;
    TextLabel* text = nullptr;
    if (SceneObject* o = tile->Find(kStatusIconName)) icon = o->GetComponent<Image>();
    if (SceneObject* o = tile->Find(kStatusTextName)) text = o->GetComponent<TextLabel>();
    const char* sprite = icons::kLock;
    Color iconColour = Color::White(), textColour = ui::theme::kText;
    std::string words = "Locked";
    switch (state) {
        case TileState::Locked:
            break;
        case TileState::Priced:
            sprite = icons::kCoin;
            words = std::to_string(number);
            textColour = ui::theme::kGold;
            break;
        case TileState::Ads:
            sprite = icons::kVideo;
            // Progress reads as watched over needed: 1 of 3 shows "1/3".
            words = std::to_string(number) + "/" + std::to_string(item.adsToWatch);
            break;
        case TileState::Owned:
            sprite = "";
            words = "Owned";
            textColour = ui::theme::kTextMuted;
            break;
        case TileState::Equipped:
            sprite = icons::kCheck;
            iconColour = ui::theme::kSuccess;
            words = "Equipped";
            textColour = ui::theme::kSuccess;
            break;
    }
    if (icon) {
        icon->sprite = sprite;
        icon->color = iconColour;
        icon->SetEnabled(*sprite != '\0');
    }
    if (text) {
        text->SetText(words);
        text->color = textColour;
    }
}

void ShopStatusView::Update() {
    ShopManager* s = shop.Get();
    // Nothing is drawn until the shop has started, and the cached values stay untouched until
    // then.
    if (!s || !s->catalogue || !s->started()) return;
    const auto& weapons = s->catalogue->weaponsShopData;
    const auto& skins = s->catalogue->charactersShopData;
    // The key lists and the Shown lists run parallel to the catalogue, so they are rebuilt
    // together when a length differs, as on the first pass with a filled catalogue. Keeping the
    // keys avoids asking each item for its key every frame.
    if (weaponAdKeys_.size() != weapons.size() || skinAdKeys_.size() != skins.size()) {
        weaponAdKeys_.clear();
        skinAdKeys_.clear();
        for (const ShopItemData& item : weapons) weaponAdKeys_.push_back(item.adsWatchedKey());
        for (const ShopItemData& item : skins) skinAdKeys_.push_back(item.adsWatchedKey());
        weapons_.assign(weapons.size(), {});
        skins_.assign(skins.size(), {});
    }
    for (size_t i = 0; i < weapons.size(); ++i) ShowTile(ItemType::Weapon, static_cast<int>(i), weapons_[i]);
    for (size_t i = 0; i < skins.size(); ++i) ShowTile(ItemType::Skin, static_cast<int>(i), skins_[i]);

    const int32_t balance = Balance(world());
    // coins_ starts at -1, so a balance of 0 is still written the first time.
    if (balance != coins_) {
        coins_ = balance;
        if (TextLabel* label = coinsText.Get()) label->SetText(std::to_string(balance));
    }

    // The open tab stands out; the picture is the item on show there.
    const int tab = TabShown(*s, 1) ? 1 : 0;
    if (tab != tab_) {
        tab_ = tab;
        MarkTab(weaponsTab.Get(), tab == 0);
        MarkTab(skinsTab.Get(), tab == 1);
    }
    const ItemType type = tab == 1 ? ItemType::Skin : ItemType::Weapon;
    const int shownIndex = tab == 1 ? s->selectedCharacterIndex() : s->selectedWeaponIndex();
    const auto& list = s->catalogue->items(type);
    // The selected index may lie outside the list; the preview then keeps its last picture.
    if (Image* image = preview.Get();
        image && shownIndex >= 0 && static_cast<size_t>(shownIndex) < list.size()) {
        const std::string& sprite = list[static_cast<size_t>(shownIndex)].sprite;
        if (sprite != previewSprite_) {
            previewSprite_ = sprite;
            image->sprite = sprite;
        }
    }

    // The price turns red while the balance is short of it.
    if (Button* buy = s->buyButton.Get()) {
        if (TextLabel* label = buy->gameObject().GetComponentInChildren<TextLabel>(true)) {
            // The price is read back from the button's own label. from_chars takes the leading
            // digits and leaves price at 0 when there are none: "500" against a balance of 300 is
            // short, while a label of plain words is not short at any balance of 0 or more.
            int price = 0;
            const std::string_view t = label->text;
            std::from_chars(t.data(), t.data() + t.size(), price);
            const bool isShort = balance < price;
            // buyShort_ starts false, so the button keeps the look it was built with until the
            // balance first falls short.
            if (isShort != buyShort_) {
                // Short of the price: a plain button with the price in red (a tap says why
                // nothing is bought); otherwise the bright button that invites the purchase.
                buyShort_ = isShort;
                if (Image* image = buy->gameObject().GetComponent<Image>())
                    ui::ApplyStyle(*image, isShort ? ui::theme::kButton : ui::theme::kPrimaryButton);
                label->color = isShort ? kShort : ui::theme::kTextDark;
            }
        }
    }
}

}  // namespace dh
