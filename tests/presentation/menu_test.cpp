// The menu controller on a small hand-made menu: first start, level buttons by chapter, loading a
// battle, chapters, the music switch, the shop panel and the quit question.

#include <gtest/gtest.h>
#include <cmath>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "presentation/dialog.h"
#include "presentation/menu.h"
#include "presentation/menu_shop_slide.h"
#include "scenes/menu/dialog_templates.h"

namespace dh {
namespace {

// Runs the menu controller in a small world whose scenes hold only what it needs. A test first
// puts saved values into the store and sizes into panelSizes, then calls Open(), which builds the
// menu scene and steps one frame. From there it calls the controller's methods directly and steps
// the world for as long as a delay or a slide takes. Results are read back from the stored keys,
// from the scene's objects and from the world itself, such as its active scene and its audio.
constexpr float kFrame = 1.0f / 60.0f;

// A menu with level panels of the given sizes, each button with both pictures and a label.
struct MenuFixture : ::testing::Test {
    // The log and the store come before the world because members are initialised in this order
    // and the world's initialiser uses both.
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 2};
    // Buttons per level panel. Build() reads this when the scene opens, so a test that wants other
    // sizes must set them before Open().
    std::vector<int> panelSizes{3, 3};

    void Open() {
        world.RegisterScene("QX_SplashScreen", [](World&) {});
        world.RegisterScene("Menu", [this](World& w) { Build(w); });
        // The battle is one bare object, since the loading tests look only at the name of the
        // active scene.
        world.RegisterScene("Gameplay", [](World& w) { w.CreateObject("Battle"); });
        world.OpenFirstScene("Menu");
        world.Step(kFrame);
    }

    void Build(World& w) {
        // Lives until the end of Build(), so it spans every object created here and the wiring of
        // the menu's fields, which are filled in only after the component is added.
        World::CreationBatch batch(w);
        SceneObject& canvas = w.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        Menu& menu = canvas.AddComponent<Menu>();
        menu.coinsText = &w.CreateObject("Coins", &canvas).AddComponent<TextLabel>();
        // A text no balance can produce, so a number found here later must have been written by
        // the controller.
        menu.coinsText->text = "built";
        menu.loadingScreen = ObjectRef(&w.CreateObject("Loading", &canvas));
        // Hidden at the start, so the loading test can tell that LoadLevel() is what shows it.
        menu.loadingScreen->SetActive(false);
        menu.MainMenuButtons = ObjectRef(&w.CreateObject("Main Buttons", &canvas));
        SceneObject& mute = w.CreateObject("Mute", &canvas);
        mute.AddComponent<Image>();
        menu.muteButton = &mute.AddComponent<Button>();
        menu.muteSprite = "off";
        menu.unMuteSprite = "on";
        // Not reset between panels: with sizes {3, 3} the second panel holds levels 4 to 6.
        int n = 1;
        for (size_t p = 0; p < panelSizes.size(); ++p) {
            SceneObject& panel = w.CreateObject("Panel " + std::to_string(p), &canvas);
            SceneObject& buttons = w.CreateObject(Menu::kButtonsName, &panel);
            for (int i = 0; i < panelSizes[p]; ++i, ++n) {
                SceneObject& b = w.CreateObject("Level " + std::to_string(n), &buttons);
                b.AddComponent<Button>();
                w.CreateObject(Menu::kUnlockedImageName, &b);
                w.CreateObject(Menu::kLockedImageName, &b);
                w.CreateObject("Label", &b).AddComponent<TextLabel>().text = std::to_string(n);
            }
            menu.levelPanels.emplace_back(&panel);
        }
        SceneObject& shopPanel = w.CreateObject("Shop Panel", &canvas);
        ShopPanelSlide& slide = canvas.AddComponent<ShopPanelSlide>();
        slide.panel = &shopPanel.AddComponent<RectTransform>();
        menu.shopAnim = &slide;
        BuildDialog(w, canvas);
    }

    Menu& menu() { return *Menu::Instance(world); }
    // Finds a button by its level number, counting from 1 through the panels in order. With two
    // panels of ten, number 11 passes the ten children of the first and returns the first child of
    // the second. A number outside the menu throws, which fails the test instead of handing back a
    // wrong button.
    SceneObject& LevelButton(int number) {
        int n = 1;
        for (const ObjectRef& panel : menu().levelPanels)
            for (SceneObject* b : panel->Find(Menu::kButtonsName)->children())
                if (n++ == number) return *b;
        throw std::out_of_range("no level " + std::to_string(number));
    }
    // Tells whether a level can be chosen, and on the way checks that the button's looks agree:
    // exactly one of the two pictures is shown, and the label is white when open and half grey
    // when locked. Not to be confused with Open() without a number, which starts the menu.
    bool Open(int number) {
        SceneObject& b = LevelButton(number);
        const bool open = b.GetComponent<Button>()->interactable;
        EXPECT_EQ(b.Find(Menu::kUnlockedImageName)->activeSelf(), open) << "level " << number;
        EXPECT_EQ(b.Find(Menu::kLockedImageName)->activeSelf(), !open) << "level " << number;
        const Color expected = open ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1};
        EXPECT_EQ(b.Find("Label")->GetComponent<TextLabel>()->color, expected) << "level " << number;
        return open;
    }
    // Rounds to the nearest whole frame, so 2.9 s is 174 steps; plain truncation could lose a
    // frame when the division lands just under a whole number.
    void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) world.Step(kFrame);
    }
    // Asks the audio system itself, so the tests can compare it with the menu's own isMusicMuted.
    bool Muted() { return AudioSystem::Of(world).paused(); }
    const std::string& MuteSprite() { return menu().muteButton->gameObject().GetComponent<Image>()->sprite; }
};

TEST_F(MenuFixture, FirstStartWritesTheFiveKeysAsZeroShowsNoCoinsAndStartsMuted) {
    Open();
    for (const char* key : {"Level", "CurrentLevel", "Coins", "PlayerSkin", "CheckForFirstTime"}) {
        EXPECT_TRUE(prefs.HasKey(key)) << key;
        // The fallback of -1 tells a stored 0 from a key that is absent.
        EXPECT_EQ(prefs.GetInt(key, -1), 0) << key;
    }
    // These two stay absent after a first start; a missing "Music" still leaves the menu muted, as
    // checked below.
    EXPECT_FALSE(prefs.HasKey("Music"));
    EXPECT_FALSE(prefs.HasKey("PlayerWeapon"));
    EXPECT_EQ(menu().coinsText->text, "0");
    EXPECT_TRUE(menu().isMusicMuted);
    EXPECT_TRUE(Muted());
    EXPECT_EQ(MuteSprite(), "off");
}

TEST_F(MenuFixture, LaterStartsKeepTheSavedProgressAndMusic) {
    // The marker is saved as 0, the same value a first start writes.
    const std::pair<const char*, int32_t> saved[] = {
        {"CheckForFirstTime", 0}, {"Level", 4}, {"CurrentLevel", 2}, {"Coins", 120}, {"Music", 1}};
    for (const auto& [key, value] : saved) prefs.SetInt(key, value);
    Open();
    EXPECT_EQ(prefs.GetInt("Level"), 4);
    EXPECT_EQ(prefs.GetInt("CurrentLevel"), 2);
    EXPECT_EQ(menu().coinsText->text, "120");
    EXPECT_FALSE(Muted());
    EXPECT_EQ(MuteSprite(), "on");
}

// A save with progress but no first-start marker (a battle was played before the menu ever ran, or
// the marker was lost): the first start fills in only what is missing.
TEST_F(MenuFixture, FirstStartWithoutTheMarkerKeepsWhatIsSaved) {
    const std::pair<const char*, int32_t> saved[] = {{"Level", 3}, {"Coins", 70}, {"PlayerSkin", 2}};
    for (const auto& [key, value] : saved) prefs.SetInt(key, value);
    Open();
    for (const auto& [key, value] : saved) EXPECT_EQ(prefs.GetInt(key), value) << key;
    EXPECT_TRUE(prefs.HasKey("CurrentLevel"));
    EXPECT_EQ(prefs.GetInt("CurrentLevel", -1), 0);
    EXPECT_TRUE(prefs.HasKey("CheckForFirstTime"));
    EXPECT_EQ(menu().coinsText->text, "70");
}

struct UnlockCase {
    std::vector<int> panels;
    int reached;  // saved "Level"
    // Highest level number that should be open: one past the reached level, but no more than there
    // are buttons.
    int lastOpen;
};
void PrintTo(const UnlockCase& c, std::ostream* os) {
    *os << "Level" << c.reached;
}

struct LevelButtons : MenuFixture, ::testing::WithParamInterface<UnlockCase> {};

TEST_P(LevelButtons, OpenEveryLevelUpToOnePastTheHighestReached) {
    panelSizes = GetParam().panels;
    prefs.SetInt("CheckForFirstTime", 0);
    prefs.SetInt("Level", GetParam().reached);
    Open();
    int total = 0;
    for (int size : panelSizes) total += size;
    for (int n = 1; n <= total; ++n) EXPECT_EQ(Open(n), n <= GetParam().lastOpen) << "level " << n;
}

// Reached 9 and 10 lie on either side of the border between two panels of ten: level 10 is the
// last button of the first, level 11 the first of the second. The last case holds the largest
// 32-bit int, where adding one would overflow, and expects all four buttons open.
INSTANTIATE_TEST_SUITE_P(Menu, LevelButtons,
                         ::testing::Values(UnlockCase{{3, 3}, 0, 1}, UnlockCase{{3, 3}, 4, 5},
                                           UnlockCase{{10, 10}, 10, 11}, UnlockCase{{10, 10}, 9, 10},
                                           UnlockCase{{2, 2}, 2147483647, 4}),
                         [](const auto& test) {
                             // Both numbers go into the name because GoogleTest needs names that
                             // are unique within the suite and made of letters, digits and
                             // underscores.
                             return "Panels" + std::to_string(test.param.panels[0]) + "Level" +
                                    std::to_string(test.param.reached);
                         });

TEST_F(MenuFixture, SecondOfTwoTenButtonPanelsStartsAtLevel11) {
    panelSizes = {10, 10};
    Open();
    const SceneObject* first = menu().levelPanels[1]->Find(Menu::kButtonsName)->Child(0);
    EXPECT_EQ(&LevelButton(11), first);
    // Written straight to the store after the menu has started with "Level" at 0, so the buttons
    // change only once the chapter is opened. Chapters count from 0, so 1 is the second panel;
    // reached 10 opens level 11 and leaves 12 locked.
    prefs.SetInt("Level", 10);
    menu().OpenChapter(1);  // opening a chapter sets its buttons from the saved "Level" again
    EXPECT_TRUE(first->GetComponent<Button>()->interactable);
    EXPECT_FALSE(
        menu().levelPanels[1]->Find(Menu::kButtonsName)->Child(1)->GetComponent<Button>()->interactable);
}

TEST_F(MenuFixture, LoadLevelStoresItAndLoadsTheBattle3sLater) {
    Open();
    menu().LoadLevel(3);
    EXPECT_EQ(prefs.GetInt("CurrentLevel"), 3);
    EXPECT_TRUE(menu().loadingScreen->activeSelf());
    // 174 frames, then 9 more, make 3.05 s. The checks stand a little to each side of 3 s so that
    // rounding in the summed frame times cannot tip them.
    RunFor(2.9f);
    EXPECT_EQ(world.activeSceneName(), "Menu");
    RunFor(0.15f);
    EXPECT_EQ(world.activeSceneName(), "Gameplay");
    EXPECT_EQ(prefs.GetInt("CurrentLevel"), 3);
}

TEST_F(MenuFixture, StartGamePlaysTheStoredLevelAndASecondChoiceDuringLoadingIsIgnored) {
    prefs.SetInt("CheckForFirstTime", 0);
    prefs.SetInt("CurrentLevel", 2);
    Open();
    menu().StartGame();
    // Comes while the first choice is still loading, so neither the stored level nor the running
    // load may change.
    menu().LoadLevel(5);
    EXPECT_EQ(prefs.GetInt("CurrentLevel"), 2);
    RunFor(3.05f);
    EXPECT_EQ(world.activeSceneName(), "Gameplay");
}

TEST_F(MenuFixture, OpeningAChapterLeavesOnlyItsPanelShown) {
    panelSizes = {2, 2, 2};
    Open();
    // Sets a known start, with only the first panel shown, whatever the scene showed after
    // opening.
    for (const ObjectRef& panel : menu().levelPanels) panel->SetActive(false);
    menu().levelPanels[0]->SetActive(true);
    menu().OpenChapter(2);
    EXPECT_FALSE(menu().levelPanels[0]->activeSelf());
    EXPECT_FALSE(menu().levelPanels[1]->activeSelf());
    EXPECT_TRUE(menu().levelPanels[2]->activeSelf());
    menu().ClosePanel(menu().levelPanels[2]);
    EXPECT_FALSE(menu().levelPanels[2]->activeSelf());
}

TEST_F(MenuFixture, MusicToggledTwiceComesBackWithItsPictureAndSavedValue) {
    Open();
    struct Expect {
        bool muted;
        const char* sprite;
        int32_t music;
    };
    // With no "Music" saved the menu starts muted, so the first toggle turns the music on and the
    // second returns to the start, now with an explicit 0 stored.
    for (const Expect& e : {Expect{false, "on", 1}, Expect{true, "off", 0}}) {
        menu().ToggleMusic();
        EXPECT_EQ(menu().isMusicMuted, e.muted);
        EXPECT_EQ(Muted(), e.muted);
        EXPECT_EQ(MuteSprite(), e.sprite);
        EXPECT_EQ(prefs.GetInt("Music", -1), e.music);
    }
}

TEST_F(MenuFixture, ShopPanelSlidesInAndOutWithTheMainButtonsHiddenBetween) {
    Open();
    SceneObject& panel = *world.FindObject("Canvas/Shop Panel");
    EXPECT_FALSE(panel.activeSelf());
    menu().ToggleShopPanel(1);
    EXPECT_EQ(menu().shopAnim->state(), ShopPanelSlide::kSlideIn);
    EXPECT_FALSE(menu().MainMenuButtons->activeSelf());
    // 30 frames, enough for the slide to finish, so the position can be compared with exactly 0.
    RunFor(0.5f);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(panel.GetComponent<RectTransform>()->anchoredPosition.x, 0);
    menu().ToggleShopPanel(0);
    EXPECT_TRUE(menu().MainMenuButtons->activeSelf());
    EXPECT_EQ(menu().shopAnim->state(), ShopPanelSlide::kSlideOut);
    RunFor(0.5f);
    EXPECT_FALSE(panel.activeSelf());
    menu().ToggleShopPanel(2);  // neither: nothing moves
    EXPECT_EQ(menu().shopAnim->state(), ShopPanelSlide::kSlideOut);
}

TEST_F(MenuFixture, QuitAsksFirstAndNoDoesNothingElse) {
    Open();
    menu().QuitGame();
    Dialog& dialog = *Dialog::Instance(world);
    ASSERT_TRUE(dialog.isOpen());
    EXPECT_EQ(dialog.titleText->text, "Exit");
    EXPECT_EQ(dialog.messageText->text, "Are you sure you want to exit the game?");
    EXPECT_FALSE(world.quitRequested());
    // Runs the button's handler directly, without a pointer event. The same dialog is then opened
    // again, which shows that a No leaves it ready for another question.
    dialog.noButton->onClick.Invoke();
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_FALSE(world.quitRequested());

    menu().QuitGame();
    dialog.yesButton->onClick.Invoke();
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(MenuFixture, ResetSavedProgressZeroesTheLevels) {
    // No marker is saved, so Open() counts as a first start, which keeps existing values; the
    // zeros below therefore come from the reset.
    prefs.SetInt("Level", 6);
    prefs.SetInt("CurrentLevel", 6);
    Open();
    menu().ResetSavedProgress();
    EXPECT_EQ(prefs.GetInt("Level", -1), 0);
    EXPECT_EQ(prefs.GetInt("CurrentLevel", -1), 0);
}

}  // namespace
}  // namespace dh
