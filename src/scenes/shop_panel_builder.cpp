/*
 * Builds the shop screen, the display characters and the links between them, ShopManager and Menu.
 * The tiles are not made here: ShopManager receives BuildTile as its template, along with the
 * grid's origin, step and columns and a container for each tab. Tab buttons call ShopManager,
 * while the close button goes through Menu, which is given the slide that moves the panel.
 * Catalogue order carries through: display characters, their weapons and the control names follow
 * the positions of the catalogue's lists.
 */
#include "scenes/shop_panel_builder.h"

#include <string>

#include "economy/shop_catalogue.h"
#include "economy/shop_item.h"
#include "economy/shop_item_attribute.h"
#include "economy/shop_manager.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "presentation/menu.h"
#include "presentation/menu_shop_slide.h"
#include "presentation/player_mesh.h"
#include "scenes/control_names.h"
#include "scenes/ui_widgets.h"

namespace dh {

namespace {

using namespace widgets;

constexpr Color kTileColour = Color::FromBytes(70, 64, 58, 255);
constexpr Color kLockShade{0, 0, 0, 0.55f};
// An alpha of 140 out of 255 is about 55%, so the picture stays visible under the mark.
constexpr Color kSelectionColour = Color::FromBytes(240, 200, 60, 140);
constexpr Color kHealthColour = Color::FromBytes(200, 40, 40, 255);
constexpr Color kStaminaColour = Color::FromBytes(230, 190, 40, 255);
constexpr Color kDamageColour = Color::FromBytes(120, 160, 230, 255);
// The grid step and the size of the pages depend on this: two tiles and a 30-unit gap make 470.
constexpr Vec2 kTileSize{220, 220};
// The display characters stand in front of the menu camera's default spot, one place for all.
constexpr Vec3 kDisplayPlace{0, 0, 4};

// Makes one blank tile and points its ShopItem at the parts. The name starts empty and no click
// listener is added here; the parent comes as a pointer because this function is the template
// handed to ShopManager.
SceneObject& BuildTile(World& world, SceneObject* parent) {
    SceneObject& tile = world.CreateObject("Shop Item", parent);
    RectTransform& rect = tile.AddComponent<RectTransform>();
    // Anchor and pivot share the top-left corner, so a tile's position counts from its container's
    // corner, with rows going down in negative y.
    rect.SetAnchors(kTopLeft, kTopLeft);
    rect.pivot = kTopLeft;
    rect.sizeDelta = kTileSize;
    Fill(tile, kTileColour);
    ShopItem& item = tile.AddComponent<ShopItem>();
    // The button sits on the tile itself. The picture, selection and lock images above it have
    // raycastTarget off, so they do not catch the tap meant for it.
    item.button = &tile.AddComponent<Button>();

    // Raised by 20 to clear the name: its lower edge is at 110 + 20 - 75 = 55, above the 50-unit
    // strip of text.
    SceneObject& picture = Element(world, tile, "Item Image", kCentre, {0, 20}, {150, 150});
    item.itemImage = &Fill(picture, Color::White());
    item.itemImage->raycastTarget = false;
    item.itemNameText = &Label(world, tile, "Item Name", {0.5f, 0}, {0, 0}, {220, 50}, "", 30);

    // The selection mark first, so the lock shows over it on a previewed locked item.
    SceneObject& selection = Stretched(world, tile, ShopItem::kSelectionUIName);
    item.selectionUI = &Fill(selection, kSelectionColour);
    item.selectionUI->raycastTarget = false;
    // A new tile is unselected but locked, since the lock below is left active.
    selection.SetActive(false);
    SceneObject& lock = Stretched(world, tile, ShopItem::kLockImageName);
    item.lockImage = &Fill(lock, kLockShade);
    item.lockImage->raycastTarget = false;
    Label(world, lock, "Lock Label", kCentre, {0, 0}, {200, 60}, "Locked", 34);
    return tile;
}

// A tab page with its tile container.
SceneObject& BuildPage(World& world, SceneObject& pages, const char* name, ObjectRef& container) {
    // The tiles' container goes out through the reference and the page is returned: tabs switch
    // the page, tiles are placed under the container.
    SceneObject& page = Stretched(world, pages, name);
    container = ObjectRef(&Stretched(world, page, "Items"));
    return page;
}

// Each skin gets its own set of weapon objects, so 3 skins and 5 weapons make 15. Characters are
// appended in catalogue order, so an index into shop.characters matches charactersShopData; an
// empty list leaves just the bare parent.
void BuildDisplay(World& world, ShopManager& shop, const ShopCatalogue& catalogue) {
    SceneObject& display = world.CreateObject("Shop Display");
    display.transform().SetPosition(kDisplayPlace);
    for (const ShopItemData& skin : catalogue.charactersShopData) {
        SceneObject& model = world.CreateObject("Display " + skin.itemName, &display);
        SceneObject& weapons = world.CreateObject("Weapons", &model);
        for (const ShopItemData& weapon : catalogue.weaponsShopData) world.CreateObject(weapon.itemName, &weapons);
        model.AddComponent<PlayerMesh>().weaponsParent = ObjectRef(&weapons);
        shop.characters.emplace_back(&model);
    }
}

// Works from list positions alone, so weapon 2 becomes "item:weapon:2" at ".../Weapons
// Page/Items/Item 2". The paths begin at "Menu Canvas", so the shop's canvas has to carry that
// name and the tiles have to be called "Item N".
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
    ShopManager& shop = canvas.AddComponent<ShopManager>();
    // Held by address, so the catalogue has to outlive the manager.
    shop.catalogue = &catalogue;
    shop.shopItemTemplate = {"Shop Item", BuildTile};
    shop.tileOrigin = {0, 0};
    // A step of 250 across and 250 down: in two columns, tile 3 lies at (250, -250) and ends at
    // 470 both ways, the edge of the page.
    shop.tileStep = {kTileSize.x + 30, -(kTileSize.y + 30)};
    shop.tileColumns = 2;  // a page of two by two stays clear of the details on every screen

    SceneObject& panel = Stretched(world, canvas, "Shop Panel");
    Fill(panel, theme::kBackdrop);
    ShopPanelSlide& slide = canvas.AddComponent<ShopPanelSlide>();
    slide.panel = panel.GetComponent<RectTransform>();
    menu.shopAnim = &slide;

    // Top: title and close button; below them the tabs, the page of tiles at the left, the details
    // at the bottom-right above the buy and watch-ad buttons, so nothing meets whichever way the
    // screen is turned (nor the menu's coin counter, which shows through the shade).
    Label(world, panel, "Title", kTop, {0, -60}, {400, 110}, "Shop", 80);
    MakeCloseButton(world, panel).onClick.AddListener(&menu, [m = &menu] { m->ToggleShopPanel(0); });

    // Two 300-unit tabs with 20 between them. The row ends 220 + 150 = 370 below the top, 30 above
    // the pages.
    SceneObject& tabs = Element(world, panel, "Tabs", kTopLeft, {kEdgeMargin, -220}, {620, kMinTap});
    MakeButton(world, tabs, "Weapons Tab", kTopLeft, {0, 0}, {300, kMinTap}, "Weapons")
        .onClick.AddListener(&shop, [s = &shop] { s->OpenTab(0); });
    MakeButton(world, tabs, "Skins Tab", kTopLeft, {320, 0}, {300, kMinTap}, "Skins")
        .onClick.AddListener(&shop, [s = &shop] { s->OpenTab(1); });

    SceneObject& pages = Element(world, panel, "Pages", kTopLeft, {kEdgeMargin, -400}, {470, 470});
    SceneObject& weaponsPage = BuildPage(world, pages, "Weapons Page", shop.gunsItemContainer);
    SceneObject& skinsPage = BuildPage(world, pages, "Skins Page", shop.skinsItemContainer);
    // The order is the tab number passed to OpenTab: 0 for weapons, 1 for skins.
    shop.tabs = {ObjectRef(&weaponsPage), ObjectRef(&skinsPage)};
    skinsPage.SetActive(false);  // the weapons page shows first, as the start-up name does

    // The buttons below reach 48 + 150 = 198 from the bottom, so 230 leaves a gap of 32.
    SceneObject& details = Element(world, panel, "Details", kBottomRight, {-kEdgeMargin, 230}, {640, 230});
    shop.selectedItemText = &Label(world, details, "Selected Item Text", kTop, {0, 0}, {640, 90}, "", 60);
    SceneObject& weaponStats = Element(world, details, "Weapon Stats", kBottomLeft, {0, 0}, {640, 120});
    shop.wAttParent = ObjectRef(&weaponStats);
    shop.damageAttribute =
        &MakeStatBar(world, weaponStats, "Damage", "Damage", icons::kSword, {220, 0}, kDamageColour);
    // Takes the same place as the weapon stats, so one of the two has to be inactive; the weapon
    // group starts visible to match the first tab.
    SceneObject& characterStats = Element(world, details, "Character Stats", kBottomLeft, {0, 0}, {640, 120});
    shop.chAttParent = ObjectRef(&characterStats);
    shop.healthAttribute =
        &MakeStatBar(world, characterStats, "Health", "Health", icons::kHeart, {220, 0}, kHealthColour);
    shop.staminaAttribute =
        &MakeStatBar(world, characterStats, "Stamina", "Stamina", icons::kBolt, {220, -60}, kStaminaColour);
    characterStats.SetActive(false);

    // Made hidden: SelectItem shows them for a locked item.
    Button& buy = MakeButton(world, panel, "Buy Button", kBottomRight, {-kEdgeMargin - 372, kEdgeMargin},
                             {340, kMinTap}, "0");
    // The buy button's extra offset of 372 is this button's 340 plus a gap of 32.
    Button& watch = MakeButton(world, panel, "Watch Ad Button", kBottomRight, {-kEdgeMargin, kEdgeMargin},
                               {340, kMinTap}, "0/0");
    shop.buyButton = &buy;
    shop.watchAdButton = &watch;
    buy.gameObject().SetActive(false);
    watch.gameObject().SetActive(false);

    BuildDisplay(world, shop, catalogue);
    NameTiles(catalogue);
    return shop;
}

}  // namespace dh
