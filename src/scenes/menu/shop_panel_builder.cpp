#include "scenes/menu/shop_panel_builder.h"

#include <string>

#include "economy/shop_catalogue.h"
#include "economy/shop_item.h"
#include "economy/shop_item_attribute.h"
#include "economy/shop_manager.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/picture_library.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "presentation/item_pictures.h"
#include "presentation/menu.h"
#include "presentation/menu_shop_slide.h"
#include "presentation/player_mesh.h"
#include "presentation/shop_notice.h"
#include "presentation/shop_status_view.h"
#include "scenes/control_names.h"
#include "scenes/ui_widgets.h"

namespace dh {

namespace {

using namespace widgets;

constexpr Color kHealthColour = Color::FromBytes(214, 52, 52, 255);
constexpr Color kStaminaColour = Color::FromBytes(236, 196, 48, 255);
constexpr Color kDamageColour = Color::FromBytes(120, 160, 230, 255);
constexpr Color kShopBackground = Color::FromBytes(18, 20, 30, 255);
// The ring round the tile on show.
constexpr ui::BoxStyle kSelectionRing{Color{0, 0, 0, 0}, theme::kGold, 7, 26};
constexpr Vec2 kTileSize{230, 250};
constexpr float kTileGap = 22;
// The display characters stand in front of the menu camera's default spot, one place for all.
constexpr Vec3 kDisplayPlace{0, 0, 4};

// A tile: the item's picture, its name, and a status line (price, ad progress, owned, equipped)
// that ShopStatusView keeps; a lock badge while locked and the ring while it is on show.
SceneObject& BuildTile(World& world, SceneObject* parent) {
    SceneObject& tile = world.CreateObject("Shop Item", parent);
    RectTransform& rect = tile.AddComponent<RectTransform>();
    rect.SetAnchors(kTopLeft, kTopLeft);
    rect.pivot = kTopLeft;
    rect.sizeDelta = kTileSize;
    Styled(tile, theme::kInset);
    ShopItem& item = tile.AddComponent<ShopItem>();
    item.button = &tile.AddComponent<Button>();

    item.itemImage = &Icon(world, tile, "Item Image", kTop, {0, -10}, {136, 136}, "");
    item.itemNameText = &Label(world, tile, "Item Name", kTop, {0, -146}, {220, 44}, "", kType.small);
    Icon(world, tile, ShopStatusView::kStatusIconName, kBottomLeft, {18, 10}, {44, 44}, icons::kLock);
    Label(world, tile, ShopStatusView::kStatusTextName, kBottomRight, {-14, 8}, {150, 48}, "", kType.small,
          TextAlignment::Right);

    // The selection ring first, so the lock badge shows over it on a previewed locked item.
    SceneObject& selection = Stretched(world, tile, ShopItem::kSelectionUIName);
    item.selectionUI = &Styled(selection, kSelectionRing);
    item.selectionUI->raycastTarget = false;
    selection.SetActive(false);
    SceneObject& lock = Element(world, tile, ShopItem::kLockImageName, kTopRight, {-10, -10}, {52, 52});
    item.lockImage = &Styled(lock, {Color{0, 0, 0, 0.55f}, Color{0, 0, 0, 0}, 0, 26});
    item.lockImage->raycastTarget = false;
    Icon(world, lock, "Lock Icon", kCentre, {0, 0}, {40, 40}, icons::kLock);
    return tile;
}

// A tab page with its tile container.
SceneObject& BuildPage(World& world, SceneObject& pages, const char* name, ObjectRef& container) {
    SceneObject& page = Stretched(world, pages, name);
    container = ObjectRef(&Stretched(world, page, "Items"));
    return page;
}

void BuildDisplay(World& world, ShopManager& shop, const ShopCatalogue& catalogue) {
    SceneObject& display = world.CreateObject("Shop Display");
    display.transform().SetPosition(kDisplayPlace);
    for (const ShopItemData& skin : catalogue.charactersShopData) {
        SceneObject& model = world.CreateObject("Display " + skin.itemName, &display);
        SceneObject& weapons = world.CreateObject("Weapons", &model);
        for (const ShopItemData& weapon : catalogue.weaponsShopData)
            world.CreateObject(weapon.itemName, &weapons);
        model.AddComponent<PlayerMesh>().weaponsParent = ObjectRef(&weapons);
        shop.characters.emplace_back(&model);
    }
}

void NameTiles(const ShopCatalogue& catalogue) {
    for (size_t i = 0; i < catalogue.weaponsShopData.size(); ++i)
        NameControl("item:weapon:" + std::to_string(i),
                    "Menu Canvas/Shop Panel/Pages/Weapons Page/Items/Item " + std::to_string(i));
    for (size_t i = 0; i < catalogue.charactersShopData.size(); ++i)
        NameControl("item:skin:" + std::to_string(i),
                    "Menu Canvas/Shop Panel/Pages/Skins Page/Items/Item " + std::to_string(i));
}

}  // namespace

ShopManager& BuildShopPanel(World& world, SceneObject& canvas, Menu& menu, ShopCatalogue& catalogue) {
    AddItemPictures(PictureLibrary::Of(world), catalogue);
    ShopManager& shop = canvas.AddComponent<ShopManager>();
    shop.catalogue = &catalogue;
    shop.shopItemTemplate = {"Shop Item", BuildTile};
    shop.tileOrigin = {0, 0};
    shop.tileStep = {kTileSize.x + kTileGap, -(kTileSize.y + kTileGap)};
    shop.tileColumns = 2;  // a page of two by two stays clear of the details on every screen

    // A screen of its own, opaque: the menu below does not show through.
    SceneObject& panel = Stretched(world, canvas, "Shop Panel");
    Fill(panel, kShopBackground);
    ShopPanelSlide& slide = canvas.AddComponent<ShopPanelSlide>();
    slide.panel = panel.GetComponent<RectTransform>();
    menu.shopAnim = &slide;

    // Top: the tabs at the left, the close button and the balance at the right; the page of tiles
    // under the tabs, the details (picture, name, stats) at the bottom-right above the buy and
    // watch-ad buttons, so nothing meets whichever way the screen is turned, down to 4:3.
    MakeCloseButton(world, panel).onClick.AddListener(&menu, [m = &menu] { m->ToggleShopPanel(0); });
    TextLabel& balance = MakeCoinCounter(world, panel, "Shop Coins", kTopRight, {-kEdgeMargin, -220},
                                         {300, 110}, kType.heading, false);

    SceneObject& tabs = Element(world, panel, "Tabs", kTopLeft, {kEdgeMargin, -kEdgeMargin}, {620, kMinTap});
    Button& weaponsTab = MakeIconTextButton(world, tabs, "Weapons Tab", kTopLeft, {0, 0}, {300, kMinTap},
                                            icons::kSword, "Weapons", kType.caption);
    weaponsTab.onClick.AddListener(&shop, [s = &shop] { s->OpenTab(0); });
    Button& skinsTab = MakeIconTextButton(world, tabs, "Skins Tab", kTopLeft, {320, 0}, {300, kMinTap},
                                          icons::kShield, "Skins", kType.caption);
    skinsTab.onClick.AddListener(&shop, [s = &shop] { s->OpenTab(1); });

    SceneObject& pages = Element(world, panel, "Pages", kTopLeft, {kEdgeMargin, -230},
                                 {2 * kTileSize.x + kTileGap, 2 * kTileSize.y + kTileGap});
    SceneObject& weaponsPage = BuildPage(world, pages, "Weapons Page", shop.gunsItemContainer);
    SceneObject& skinsPage = BuildPage(world, pages, "Skins Page", shop.skinsItemContainer);
    shop.tabs = {ObjectRef(&weaponsPage), ObjectRef(&skinsPage)};
    skinsPage.SetActive(false);  // the weapons page shows first, as the start-up name does

    SceneObject& details =
        MakePanel(world, panel, "Details", kBottomRight, {-kEdgeMargin, 230}, {700, 420}, theme::kInset);
    Image& preview = Icon(world, details, "Preview", kTopLeft, {24, -20}, {200, 200}, "");
    shop.selectedItemText =
        &Label(world, details, "Selected Item Text", kTopRight, {-20, -30}, {440, 90}, "", kType.heading);
    Label(world, details, "Hint", kTopRight, {-20, -120}, {440, 70}, "Tap an item to try it on", kType.small,
          TextAlignment::Center, theme::kTextMuted);
    SceneObject& weaponStats = Element(world, details, "Weapon Stats", kBottomLeft, {0, 30}, {700, 150});
    shop.wAttParent = ObjectRef(&weaponStats);
    shop.damageAttribute =
        &MakeStatBar(world, weaponStats, "Damage", "Damage", icons::kSword, {270, -40}, kDamageColour);
    SceneObject& characterStats =
        Element(world, details, "Character Stats", kBottomLeft, {0, 30}, {700, 150});
    shop.chAttParent = ObjectRef(&characterStats);
    shop.healthAttribute =
        &MakeStatBar(world, characterStats, "Health", "Health", icons::kHeart, {270, -20}, kHealthColour);
    shop.staminaAttribute =
        &MakeStatBar(world, characterStats, "Stamina", "Stamina", icons::kBolt, {270, -90}, kStaminaColour);
    characterStats.SetActive(false);

    // Made hidden: SelectItem shows them for a locked item. The buy button's label is the price,
    // the watch-ad button's the ads watched of those needed; the icons say which is which.
    Button& buy =
        MakeIconTextButton(world, panel, "Buy Button", kBottomRight, {-kEdgeMargin - 372, kEdgeMargin},
                           {340, kMinTap}, icons::kCoin, "0", kType.heading, theme::kPrimaryButton, true);
    Button& watch =
        MakeIconTextButton(world, panel, "Watch Ad Button", kBottomRight, {-kEdgeMargin, kEdgeMargin},
                           {340, kMinTap}, icons::kVideo, "0/0", kType.heading, theme::kButton, true);
    buy.gameObject().Find("Icon")->GetComponent<Image>()->color = Color::White();  // the coin as drawn
    shop.buyButton = &buy;
    shop.watchAdButton = &watch;
    buy.gameObject().SetActive(false);
    watch.gameObject().SetActive(false);

    // The message over the details' name, where the eye is after a tap on buy.
    SceneObject& noticeBox = MakePanel(world, details, "Notice", kTop, {0, -16}, {660, 130});
    noticeBox.GetComponent<Image>()->raycastTarget = false;
    ShopNotice& notice = panel.AddComponent<ShopNotice>();
    notice.box = ObjectRef(&noticeBox);
    notice.icon = &Icon(world, noticeBox, "Icon", kLeft, {24, 0}, {80, 80}, icons::kCheck);
    notice.text = &Label(world, noticeBox, "Text", kRight, {-20, 0}, {520, 110}, "", kType.body - 4);
    noticeBox.SetActive(false);
    shop.notice = &notice;

    ShopStatusView& status = panel.AddComponent<ShopStatusView>();
    status.shop = &shop;
    status.coinsText = &balance;
    status.preview = &preview;
    status.weaponsTab = &weaponsTab;
    status.skinsTab = &skinsTab;

    BuildDisplay(world, shop, catalogue);
    NameTiles(catalogue);
    return shop;
}

}  // namespace dh
