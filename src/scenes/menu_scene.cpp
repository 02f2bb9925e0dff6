/*
 * Builds the menu's object tree and wires its buttons to one Menu component. BuildMenuScene reads
 * the catalogue and the campaign, creates the managers, then passes the canvas and its Menu to the
 * part builders, which hang their objects under the canvas. Some of them also store references to
 * what they made in Menu's fields. One list of chapters drives both the chapter buttons and the
 * level panels, so index k means the same chapter in each. Objects are also known by path, so an
 * object's name, its NameControl path and any FindObject path must change together.
 */
#include "scenes/menu_scene.h"

#include <string>
#include <vector>

#include "battle/battle_setup.h"
#include "battle/level_data.h"
#include "economy/shop_catalogue.h"
#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/menu.h"
#include "presentation/sound_lists.h"
#include "presentation/sound_manager_builder.h"
#include "scenes/control_names.h"
#include "scenes/dialog_templates.h"
#include "scenes/event_system_builder.h"
#include "scenes/managers_builder.h"
#include "scenes/menu_privacy_builder.h"
#include "scenes/menu_scene_widgets.h"
#include "scenes/save_notice_builder.h"
#include "scenes/screenshot_aid_builder.h"
#include "scenes/service_root_builder.h"
#include "scenes/shop_panel_builder.h"

namespace dh {

namespace {

using namespace menu_ui;

constexpr Color kUnlockedColour = Color::FromBytes(60, 120, 70, 255);
constexpr Color kLockedColour = Color::FromBytes(60, 60, 60, 255);
constexpr Color kCoinColour = Color::FromBytes(240, 200, 60, 255);
constexpr int kLevelColumns = 5;
// Two rows of five fit the 1080 units across a phone held upright.
constexpr Vec2 kLevelButtonSize{180, 160};
// Leaves 20 units between columns and 30 between rows. Y is negative because rows run downwards
// from the top-left corner.
constexpr Vec2 kLevelButtonStep{200, -190};
// The chapters stand in a column under Play, clear of the corner buttons on every screen.
constexpr Vec2 kChapterButtonSize{460, kMinTap};
constexpr float kChapterGap = 20;

struct Chapter {
    std::string title;
    int levels = 0;
};

// Follows resource names from the battle setup to the campaign and on to each chapter, copying
// just the title and level count. The campaign's order is kept, and it fixes both chapter indices
// and level numbers.
std::vector<Chapter> Chapters(World& world) {
    AssetLibrary& assets = world.assets();
    CampaignData& campaign = assets.Get<CampaignData>(assets.Get<BattleSetup>(kBattleSetupResource).campaign);
    std::vector<Chapter> chapters;
    for (const std::string& name : campaign.chapters) {
        const ChapterData& chapter = assets.Get<ChapterData>(name);
        chapters.push_back({chapter.chapter, static_cast<int>(chapter.levels.size())});
    }
    return chapters;
}

// Top row: Quit at the left corner, Privacy and Music at the right, the coins under them; the
// title, Play and the chapter column stacked about the centre; Shop at the bottom-left corner.
// The panels' titles take the top row's middle, which stays clear as they shade the menu.
void BuildMainButtons(World& world, SceneObject& canvas, Menu& menu, const std::vector<Chapter>& chapters) {
    SceneObject& group = Stretched(world, canvas, "Main Menu Buttons");
    menu.MainMenuButtons = ObjectRef(&group);
    Label(world, group, "Title", kCentre, {0, 274}, {700, 120}, "Duelhall", 96);
    MakeButton(world, group, "Play Button", kCentre, {0, 125}, {420, kMinTap}, "Play", 72)
        .onClick.AddListener(&menu, [m = &menu] { m->StartGame(); });

    // Each button takes its own height plus one gap, and the height drops the gap after the last:
    // three chapters need three buttons and two gaps.
    const float step = kChapterButtonSize.y + kChapterGap;
    const float height = static_cast<float>(chapters.size()) * step - kChapterGap;
    SceneObject& list = Element(world, group, "Chapters", kCentre, {0, -206}, {kChapterButtonSize.x, height});
    for (size_t k = 0; k < chapters.size(); ++k) {
        const std::string number = std::to_string(k + 1);
        // Hangs from the list's top edge, so chapter 0 sits at offset 0 and each later one a step
        // lower. The listener captures k by value, since the loop variable is gone by the time of
        // a tap.
        MakeButton(world, list, "Chapter " + number + " Button", kTop, {0, -static_cast<float>(k) * step},
                   kChapterButtonSize, chapters[k].title, 44)
            .onClick.AddListener(&menu, [m = &menu, k] { m->OpenChapter(static_cast<int>(k)); });
        // The path repeats the names given to the canvas, the group, the list and this button. The
        // shown number counts from 1, while OpenChapter takes the index from 0.
        NameControl("chapter:" + number, "Menu Canvas/Main Menu Buttons/Chapters/Chapter " + number + " Button");
    }

    MakeButton(world, group, "Shop Button", kBottomLeft, {kEdgeMargin, kEdgeMargin}, {320, kMinTap}, "Shop", 60)
        .onClick.AddListener(&menu, [m = &menu] { m->ToggleShopPanel(1); });
    Button& music = MakeButton(world, group, "Music Button", kTopRight, {-kEdgeMargin, -kEdgeMargin},
                               {kMinTap, kMinTap}, "", 40);
    music.onClick.AddListener(&menu, &Menu::ToggleMusic);
    // Menu gets the button together with both picture names, as the caption is empty and the
    // picture alone tells the music's state.
    menu.muteButton = &music;
    menu.muteSprite = kMuteSprite;
    menu.unMuteSprite = kUnMuteSprite;
    // Set in from the right by the margin, the Music button's width and a gap of 32, so the two
    // stand side by side. BuildMenuScene looks this button up by its path, so its name must stay
    // the same there.
    MakeButton(world, group, "Privacy Button", kTopRight, {-kEdgeMargin - kMinTap - 32, -kEdgeMargin},
               {kMinTap, kMinTap}, "i", 60);
    Button& quit = MakeButton(world, group, "Quit Button", kTopLeft, {kEdgeMargin, -kEdgeMargin},
                              {220, kMinTap}, "Quit", 52);
    quit.onClick.AddListener(&menu, [m = &menu] { m->QuitGame(); });
    menu.quitButton = ObjectRef(&quit.gameObject());
}

// Under the Music button, clear of the panels' titles, tabs and level buttons.
void BuildCoins(World& world, SceneObject& canvas, Menu& menu) {
    SceneObject& coins = Element(world, canvas, "Coins", kTopRight, {-kEdgeMargin, -220}, {300, 110});
    // The icon holds the left edge and the text the right; their widths of 80 and 220 fill the 300
    // units exactly.
    Fill(Element(world, coins, "Coin Icon", {0, 0.5f}, {0, 0}, {80, 80}), kCoinColour).raycastTarget = false;
    menu.coinsText = &Label(world, coins, "Coins Text", {1, 0.5f}, {0, 0}, {220, 100}, "0", 64, TextAlignment::Right);
}

// The number is the label and the level's identity across the whole campaign; the slot only places
// the button within its own panel. Slot 7 falls in column 2 of row 1, at (400, -190).
void BuildLevelButton(World& world, SceneObject& buttons, Menu& menu, int number, int slot) {
    const std::string name = "Level " + std::to_string(number);
    const Vec2 place{static_cast<float>(slot % kLevelColumns) * kLevelButtonStep.x,
                     static_cast<float>(slot / kLevelColumns) * kLevelButtonStep.y};
    SceneObject& o = Element(world, buttons, name, kTopLeft, place, kLevelButtonSize);
    Fill(o, Color{1, 1, 1, 0});  // the touch area; the pictures below show the state
    // Both pictures cover the whole button and ignore touches, which therefore land on the clear
    // fill of the button's own object. Their names come from Menu's constants, not from literals
    // here.
    Fill(Stretched(world, o, Menu::kUnlockedImageName), kUnlockedColour).raycastTarget = false;
    Fill(Stretched(world, o, Menu::kLockedImageName), kLockedColour).raycastTarget = false;
    Label(world, o, "Label", kCentre, {0, 0}, kLevelButtonSize, std::to_string(number), 64);
    // Level number n plays the level of index n - 1.
    o.AddComponent<Button>().onClick.AddListener(&menu, [m = &menu, number] { m->LoadLevel(number - 1); });
}

void BuildLevelPanels(World& world, SceneObject& canvas, Menu& menu, const std::vector<Chapter>& chapters) {
    SceneObject& group = Stretched(world, canvas, "Level Panels");
    // Declared outside the chapter loop so that numbering runs on: after a first chapter of 10
    // levels, the second panel starts at number 11 in slot 0.
    int number = 1;
    for (size_t k = 0; k < chapters.size(); ++k) {
        const std::string panelName = "Chapter " + std::to_string(k + 1) + " Panel";
        SceneObject& panel = Stretched(world, group, panelName);
        Fill(panel, kPanelShade);
        Label(world, panel, "Title", kTop, {0, -60}, {660, 110}, chapters[k].title, 80);
        MakeCloseButton(world, panel).onClick.AddListener(&menu, [m = &menu, p = ObjectRef(&panel)] { m->ClosePanel(p); });
        // Five columns make four steps and one button: 4 * 200 + 180 = 980 units.
        const float rowWidth = kLevelButtonStep.x * (kLevelColumns - 1) + kLevelButtonSize.x;
        SceneObject& buttons = Element(world, panel, Menu::kButtonsName, kTop, {-rowWidth / 2, -350}, {rowWidth, 350});
        // With the pivot at the top left, the x offset of -490 places the left edge, which centres
        // the 980-unit row under the panel's top middle.
        buttons.GetComponent<RectTransform>()->pivot = kTopLeft;
        for (int slot = 0; slot < chapters[k].levels; ++slot, ++number) {
            BuildLevelButton(world, buttons, menu, number, slot);
            // This path spells out "Buttons", while the object takes its name from
            // Menu::kButtonsName, so the two have to agree.
            NameControl("level:" + std::to_string(number),
                        "Menu Canvas/Level Panels/" + panelName + "/Buttons/Level " + std::to_string(number));
        }
        // Added in chapter order, so a panel's index here equals the one its chapter button passes
        // to OpenChapter.
        menu.levelPanels.emplace_back(&panel);
        panel.SetActive(false);
    }
}

void BuildLoadingScreen(World& world, SceneObject& canvas, Menu& menu) {
    SceneObject& screen = Stretched(world, canvas, "Loading Screen");
    Fill(screen, Color{0, 0, 0, 1});
    Label(world, screen, "Label", kCentre, {0, 0}, {900, 140}, "Loading...", 90);
    menu.loadingScreen = ObjectRef(&screen);
    screen.SetActive(false);
}

}  // namespace

void BuildMenuScene(World& world) {
    // Read first: a broken catalogue must stop the menu before anything of it exists.
    ShopCatalogue& catalogue = ShopCatalogue::Of(world);
    const std::vector<Chapter> chapters = Chapters(world);

    BuildPersistentManagers(world);
    BuildSoundManager(world, world.assets().Get<SoundLists>(kSoundListsResource), SceneMusic::Menu);
    BuildServiceObjects(world);

    // Declared outside the block because the batch must end before the privacy builder below uses
    // the button.
    Button* privacy = nullptr;
    {
        World::CreationBatch batch(world);
        SceneObject& canvas = widgets::MakeScreenCanvas(world, "Menu Canvas", 0).gameObject();
        Menu& menu = canvas.AddComponent<Menu>();
        BuildMainButtons(world, canvas, menu, chapters);
        BuildCoins(world, canvas, menu);
        BuildLevelPanels(world, canvas, menu, chapters);
        BuildShopPanel(world, canvas, menu, catalogue);
        BuildLoadingScreen(world, canvas, menu);
        BuildDialog(world, canvas);
        // The result is used without a null check, so this path must match the names given in
        // BuildMainButtons.
        privacy = world.FindObject("Menu Canvas/Main Menu Buttons/Privacy Button")->GetComponent<Button>();
    }
    BuildMenuPrivacy(world, *privacy);
    BuildScreenshotAid(world);
    BuildSaveNotice(world);
    BuildEventSystem(world);
}

}  // namespace dh
