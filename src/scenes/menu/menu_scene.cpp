/*
 * Builds the menu scene: one screen canvas that carries the Menu component, with the main buttons,
 * coins, level panels, shop, loading screen, settings and dialog under it. The chapter list is
 * read once from the campaign data and drives both the chapter buttons and the level panels, so
 * their order agrees. The helpers create the objects, bind taps to the Menu and leave it
 * references to the parts it works with. Data is read before anything is created, and the dialog
 * goes last under the canvas so that it lies over the rest.
 */
#include "scenes/menu/menu_scene.h"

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
#include "platform/ui/picture_library.h"
#include "platform/ui/rect_transform.h"
#include "presentation/emblem_picture.h"
#include "presentation/loading_bar.h"
#include "presentation/menu.h"
#include "presentation/settings_panel.h"
#include "presentation/sound_lists.h"
#include "presentation/sound_manager_builder.h"
#include "scenes/control_names.h"
#include "scenes/event_system_builder.h"
#include "scenes/managers_builder.h"
#include "scenes/menu/dialog_templates.h"
#include "scenes/menu/menu_privacy_builder.h"
#include "scenes/menu/shop_panel_builder.h"
#include "scenes/save_notice_builder.h"
#include "scenes/screenshot_aid_builder.h"
#include "scenes/services/service_root_builder.h"
#include "scenes/settings_panel_builder.h"
#include "scenes/ui_widgets.h"

namespace dh {

namespace {

using namespace widgets;

constexpr ui::BoxStyle kUnlockedLevel{Color::FromBytes(58, 92, 74, 255), Color::FromBytes(110, 160, 124, 255),
                                      3, 26};
constexpr ui::BoxStyle kLockedLevel{Color::FromBytes(36, 38, 46, 255), Color::FromBytes(60, 64, 76, 255), 3,
                                    26};
// The next level to play: a gold ring round its button.
constexpr ui::BoxStyle kNextLevelMark{Color{0, 0, 0, 0}, theme::kGold, 8, 30};
// Used both to place a button and to work out the row's width. Five columns in two rows hold ten
// levels; slot 10 would start a third row at y -380, below the 350 units the button area has.
constexpr int kLevelColumns = 5;
// The chapter's window: a title row, two rows of level buttons.
constexpr Vec2 kChapterWindowSize{1040, 640};
// Two rows of five fit the 1080 units across a phone held upright.
constexpr Vec2 kLevelButtonSize{180, 160};
// From one button's corner to the next, so the gaps are 200 - 180 = 20 across and 190 - 160 = 30
// down. The y step is negative because rows go downwards.
constexpr Vec2 kLevelButtonStep{200, -190};
// The chapters stand in a column under Play, clear of the corner buttons on every screen.
constexpr Vec2 kChapterButtonSize{460, kMinTap};
constexpr float kChapterGap = 20;

// What the menu needs of a chapter: the title for its button and panel, and how many level buttons
// to make.
struct Chapter {
    std::string title;
    int levels = 0;
};

// Follows names through the assets: the battle setup names the campaign, the campaign names its
// chapters, and each of those is loaded for its title and level count. The result keeps the
// campaign's order, which decides the chapter and level numbers.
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
    // The Menu gets the whole group, so the emblem, title and corner buttons are switched together
    // with Play. The coins hang from the canvas instead and are not part of it.
    menu.MainMenuButtons = ObjectRef(&group);
    Icon(world, group, "Emblem", kCentre, {0, 415}, {150, 150}, kEmblemPicture);
    TextLabel& title =
        SceneLabel(world, group, "Title", kCentre, {0, 274}, {700, 120}, "Duelhall", kType.display);
    title.color = theme::kGold;
    MakeIconTextButton(world, group, "Play Button", kCentre, {0, 125}, {420, kMinTap}, icons::kPlay, "Play",
                       kType.heading + 8, theme::kPrimaryButton)
        .onClick.AddListener(&menu, [m = &menu] { m->StartGame(); });

    const float step = kChapterButtonSize.y + kChapterGap;
    // There is one gap fewer than there are buttons: three chapters take three button heights and
    // two gaps of 20. The list is centred on its place, so it grows both up and down as chapters
    // are added.
    const float height = static_cast<float>(chapters.size()) * step - kChapterGap;
    SceneObject& list = Element(world, group, "Chapters", kCentre, {0, -206}, {kChapterButtonSize.x, height});
    for (size_t k = 0; k < chapters.size(); ++k) {
        // Names shown to people and tools count from 1, while OpenChapter takes the index from 0:
        // "Chapter 2 Button" opens chapter 1. The k-th panel added in BuildLevelPanels belongs to
        // the same chapter.
        const std::string number = std::to_string(k + 1);
        MakeButton(world, list, "Chapter " + number + " Button", kTop, {0, -static_cast<float>(k) * step},
                   kChapterButtonSize, chapters[k].title, kType.body - 4)
            .onClick.AddListener(&menu, [m = &menu, k] { m->OpenChapter(static_cast<int>(k)); });
        // The path repeats the object names given above, canvas and group included, so renaming
        // any of them means changing it here too.
        NameControl("chapter:" + number,
                    "Menu Canvas/Main Menu Buttons/Chapters/Chapter " + number + " Button");
    }

    MakeIconTextButton(world, group, "Shop Button", kBottomLeft, {kEdgeMargin, kEdgeMargin}, {320, kMinTap},
                       icons::kShop, "Shop", kType.heading)
        .onClick.AddListener(&menu, [m = &menu] { m->ToggleShopPanel(1); });
    // The music switch shows its state: its picture is the one Menu sets from "Music".
    Button& music = MakeIconButton(world, group, "Music Button", kTopRight, {-kEdgeMargin, -kEdgeMargin},
                                   {kMinTap, kMinTap}, kMuteSprite);
    music.onClick.AddListener(&menu, &Menu::ToggleMusic);
    menu.muteButton = &music;
    menu.muteSprite = kMuteSprite;
    menu.unMuteSprite = kUnMuteSprite;
    // Each button to the left of Music moves one button width and a gap of 32 further from the
    // corner. Privacy and Settings get no listener here; BuildMenuScene finds both by path and has
    // them bound once their targets exist.
    MakeIconButton(world, group, "Privacy Button", kTopRight, {-kEdgeMargin - kMinTap - 32, -kEdgeMargin},
                   {kMinTap, kMinTap}, icons::kInfo);
    MakeIconButton(world, group, "Settings Button", kTopRight,
                   {-kEdgeMargin - 2 * (kMinTap + 32), -kEdgeMargin}, {kMinTap, kMinTap}, icons::kGear);
    Button& quit = MakeIconTextButton(world, group, "Quit Button", kTopLeft, {kEdgeMargin, -kEdgeMargin},
                                      {240, kMinTap}, icons::kQuit, "Quit", kType.body);
    quit.onClick.AddListener(&menu, [m = &menu] { m->QuitGame(); });
    menu.quitButton = ObjectRef(&quit.gameObject());
}

// Under the Music button, clear of the panels' titles, tabs and level buttons.
void BuildCoins(World& world, SceneObject& canvas, Menu& menu) {
    menu.coinsText = &MakeCoinCounter(world, canvas, "Coins", kTopRight, {-kEdgeMargin, -220}, {300, 110},
                                      kType.heading, true);
}

// A level button: its states are children Menu switches (unlocked, locked with a lock, finished
// with a check mark, and a ring round the next level to play).
void BuildLevelButton(World& world, SceneObject& buttons, Menu& menu, int number, int slot) {
    const std::string name = "Level " + std::to_string(number);
    // Slots fill a row from left to right, then the next: slot 7 is column 2 of row 1, so it lies
    // at 400, -190 from the area's top-left corner.
    const Vec2 place{static_cast<float>(slot % kLevelColumns) * kLevelButtonStep.x,
                     static_cast<float>(slot / kLevelColumns) * kLevelButtonStep.y};
    SceneObject& o = Element(world, buttons, name, kTopLeft, place, kLevelButtonSize);
    Fill(o, Color{1, 1, 1, 0});  // the touch area; the pictures below show the state
    // The state pictures do not take touches, so a tap on them reaches the button's own
    // transparent area. Their names come from Menu, which looks the children up by them.
    Styled(Stretched(world, o, Menu::kUnlockedImageName), kUnlockedLevel).raycastTarget = false;
    SceneObject& locked = Stretched(world, o, Menu::kLockedImageName);
    Styled(locked, kLockedLevel).raycastTarget = false;
    Icon(world, locked, "Lock", kTopRight, {-8, -8}, {48, 48}, icons::kLock);
    // Made after the two backgrounds so that the number is drawn over whichever one shows.
    Label(world, o, "Label", kCentre, {0, 8}, {kLevelButtonSize.x, 100}, std::to_string(number),
          kType.heading);
    SceneObject& finished = Stretched(world, o, Menu::kFinishedImageName);
    Icon(world, finished, "Check", kTopRight, {-8, -8}, {52, 52}, icons::kCheck, theme::kSuccess);
    Styled(Stretched(world, o, Menu::kNextImageName), kNextLevelMark).raycastTarget = false;
    // Level number n plays the level of index n - 1.
    o.AddComponent<Button>().onClick.AddListener(&menu, [m = &menu, number] { m->LoadLevel(number - 1); });
}

// Makes one hidden panel per chapter, each with its title, close button, level buttons and legend,
// and hands them to the Menu in chapter order.
void BuildLevelPanels(World& world, SceneObject& canvas, Menu& menu, const std::vector<Chapter>& chapters) {
    SceneObject& group = Stretched(world, canvas, "Level Panels");
    // Runs on across the chapters and is not reset: after a first chapter of ten levels, the
    // second one starts at Level 11, which loads index 10. The slot does start again at 0 in each
    // panel.
    int number = 1;
    for (size_t k = 0; k < chapters.size(); ++k) {
        const std::string panelName = "Chapter " + std::to_string(k + 1) + " Panel";
        SceneObject& panel = MakeBackdrop(world, group, panelName);
        SceneObject& window = MakePanel(world, panel, "Window", kCentre, {0, 0}, kChapterWindowSize);
        Label(world, window, "Title", kTop, {0, -40}, {900, 110}, chapters[k].title, kType.title,
              TextAlignment::Center, theme::kGold);
        MakeCloseButton(world, panel).onClick.AddListener(&menu, [m = &menu, p = ObjectRef(&panel)] {
            m->ClosePanel(p);
        });
        // Four steps and one button: 200 * 4 + 180 = 980, which leaves 30 units on either side in
        // the window of 1040.
        const float rowWidth = kLevelButtonStep.x * (kLevelColumns - 1) + kLevelButtonSize.x;
        SceneObject& buttons =
            Element(world, panel, Menu::kButtonsName, kCentre, {-rowWidth / 2, 130}, {rowWidth, 350});
        // With the pivot at its top-left corner, the area starts 490 left of and 130 above the
        // centre and reaches down to -220. The level buttons are placed from that same corner.
        buttons.GetComponent<RectTransform>()->pivot = kTopLeft;
        for (int slot = 0; slot < chapters[k].levels; ++slot, ++number) {
            BuildLevelButton(world, buttons, menu, number, slot);
            // The path spells out "Buttons", so it has to stay the same text as
            // Menu::kButtonsName, which names the object.
            NameControl("level:" + std::to_string(number),
                        "Menu Canvas/Level Panels/" + panelName + "/Buttons/Level " + std::to_string(number));
        }
        Label(world, window, "Legend", kBottom, {0, 30}, {960, 56}, "Win a level to open the next one",
              kType.small, TextAlignment::Center, theme::kTextMuted);
        menu.levelPanels.emplace_back(&panel);
        panel.SetActive(false);
    }
}

// Opaque over the whole menu, with a bar that fills over the wait.
void BuildLoadingScreen(World& world, SceneObject& canvas, Menu& menu) {
    SceneObject& screen = Stretched(world, canvas, "Loading Screen");
    Fill(screen, Color::FromBytes(14, 16, 24, 255));
    Icon(world, screen, "Icon", kCentre, {0, 200}, {160, 160}, icons::kSword);
    Label(world, screen, "Label", kCentre, {0, 40}, {900, 120}, "Loading...", kType.title);
    LoadingBar& loading = screen.AddComponent<LoadingBar>();
    loading.bar = &ui::FillBar(world, screen, "Bar", kCentre, {0, -90}, {800, 48}, theme::kAccent);
    // The bar is given the same wait the game uses for loading, so the two change together.
    loading.seconds = kLoadingSeconds;
    menu.loadingScreen = ObjectRef(&screen);
    screen.SetActive(false);
}

}  // namespace

void BuildMenuScene(World& world) {
    // Read first: a broken catalogue must stop the menu before anything of it exists.
    ShopCatalogue& catalogue = ShopCatalogue::Of(world);
    const std::vector<Chapter> chapters = Chapters(world);

    // Added only when the library has no such picture yet, so a library that already holds it is
    // left as it is. This comes before BuildMainButtons, which uses the picture by name.
    if (!PictureLibrary::Of(world).Find(kEmblemPicture))
        PictureLibrary::Of(world).Add(kEmblemPicture, EmblemPicture());
    BuildPersistentManagers(world);
    BuildSoundManager(world, world.assets().Get<SoundLists>(kSoundListsResource), SceneMusic::Menu);
    BuildServiceObjects(world);

    // Declared outside the block because the button is found inside it but bound after it, when
    // the batch for the canvas has ended; BuildMenuPrivacy opens a batch of its own.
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
        SettingsPanel& settings = BuildSettingsPanel(world, canvas);
        // BuildMainButtons returns nothing, so the button is fetched by its path. The result is
        // used at once, so the path must match the names given there; the same holds for the
        // Privacy Button below.
        world.FindObject("Menu Canvas/Main Menu Buttons/Settings Button")
            ->GetComponent<Button>()
            ->onClick.AddListener(&settings, [s = &settings] { s->Open(); });
        NameControl("settings", "Menu Canvas/Main Menu Buttons/Settings Button");
        BuildDialog(world, canvas);
        privacy = world.FindObject("Menu Canvas/Main Menu Buttons/Privacy Button")->GetComponent<Button>();
    }
    BuildMenuPrivacy(world, *privacy);
    BuildScreenshotAid(world);
    BuildSaveNotice(world);
    BuildEventSystem(world);
}

}  // namespace dh
