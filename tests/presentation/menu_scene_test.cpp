// The "Menu" scene as the game builds it from its assets, driven through its short control names.

#include <gtest/gtest.h>
#include <cmath>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/assets/asset_error.h"
#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_driver.h"
#include "presentation/dialog.h"
#include "presentation/menu.h"
#include "scenes/control_names.h"
#include "scenes/game_scenes.h"

namespace dh {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The world is declared last because it is built from the members above it. Members are destroyed
// in reverse order, so it also goes first, while the log, prefs and assets still exist.
struct MenuScene : ::testing::Test {
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs, &assets}, 3};

    // Tests that need stored progress must write it to prefs before calling this, so that the menu
    // is built from it.
    void Open() {
        // A player who accepted the first-run privacy panel at the splash: it does not cover the menu.
        prefs.SetInt("START_POLICY_SHOWN", 1);
        RegisterGameScenes(world);
        world.OpenFirstScene(kMenuSceneName);
        world.Step(kFrame);
    }
    void Tap(std::string_view control) {
        const std::string path = ControlPath(control);
        // A failed assertion here leaves only this helper, not the calling test, which carries on
        // without the tap.
        ASSERT_FALSE(path.empty()) << control;
        TapControl(world, path);
        world.Step(kFrame);
    }
    void RunFor(float seconds) {
        // Rounding matters because 1/60 is not exact in binary: cutting the quotient off could
        // lose a frame. 2.9 s is 174 frames.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) world.Step(kFrame);
    }
    // A name that leads nowhere also reads as not shown. A check for "hidden" therefore means
    // something only if the same control is seen shown elsewhere in the test, as the tests below
    // do.
    bool Shown(std::string_view control) {
        const SceneObject* o = world.FindObject(ControlPath(control));
        return o && o->activeInHierarchy();
    }
};

TEST_F(MenuScene, EveryMenuControlNameLeadsToAControl) {
    Open();
    for (const char* name :
         {"play",          "close",         "shop-open",   "shop-close", "tab:weapons", "tab:skins",
          "buy",           "watch-ad",      "music",       "privacy",    "quit",        "dialog-yes",
          "dialog-no",     "chapter:1",     "chapter:3",   "level:1",    "level:11",    "level:30",
          "item:weapon:0", "item:weapon:3", "item:skin:0", "item:skin:3"}) {
        // Only existence and a Button are asked for, not visibility, since the shop items and
        // dialog answers belong to panels that are still closed.
        const SceneObject* o = world.FindObject(ControlPath(name));
        ASSERT_NE(o, nullptr) << name << " at \"" << ControlPath(name) << "\"";
        EXPECT_NE(o->GetComponent<Button>(), nullptr) << name;
    }
    // One past the last level gives an empty path, which Tap reports as a failure.
    EXPECT_EQ(ControlPath("level:31"), "");
}

TEST_F(MenuScene, ControlNamesListsEveryKnownNameOnce) {
    Open();
    const std::vector<std::string> names = ControlNames();
    for (const std::string& name : names) EXPECT_NE(ControlPath(name), "") << name;
    // Duplicates are counted for these samples only; the loop above checks merely that each listed
    // name has a path.
    for (const char* wanted :
         {"pause", "joystick", "consent-accept", "play", "chapter:3", "level:30", "item:skin:3"})
        EXPECT_EQ(std::count(names.begin(), names.end(), wanted), 1) << wanted;
}

TEST_F(MenuScene, PlayLoadsTheBattleOfTheStoredLevelBehindTheLoadingScreen) {
    Open();
    Tap("play");
    EXPECT_TRUE(world.FindObject("Menu Canvas/Loading Screen")->activeSelf());
    // With the tap's own frame this ends just short of three seconds, and the next 0.2 s goes past
    // it, so the pair pins the load to about three seconds after the tap.
    RunFor(2.9f);
    EXPECT_EQ(world.activeSceneName(), kMenuSceneName);
    RunFor(0.2f);
    EXPECT_EQ(world.activeSceneName(), kGameplaySceneName);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs.GetInt("CurrentLevel", -1), 0);
}

TEST_F(MenuScene, ALevelButtonOfTheSecondChapterPlaysItsLevelAndALockedOneDoesNothing) {
    prefs.SetInt("CheckForFirstTime", 0);
    prefs.SetInt("Level", 10);  // levels 1 to 11 open
    Open();
    Tap("chapter:2");
    EXPECT_TRUE(Shown("level:11"));
    // The locked level is tapped first, while nothing is loading. After level 11 has been tapped,
    // loading() could no longer show that this tap was ignored.
    Tap("level:12");
    EXPECT_FALSE(Menu::Instance(world)->loading());
    Tap("level:11");
    // The stored index counts from zero, so button 11 stores 10.
    EXPECT_EQ(prefs.GetInt("CurrentLevel"), 10);
    RunFor(3.1f);
    EXPECT_EQ(world.activeSceneName(), kGameplaySceneName);
}

TEST_F(MenuScene, CloseLeavesTheMainButtons) {
    Open();
    Tap("chapter:1");
    EXPECT_TRUE(Shown("level:1"));
    Tap("close");
    EXPECT_FALSE(Shown("level:1"));
    EXPECT_TRUE(Shown("play"));
}

TEST_F(MenuScene, ShopOpensOverTheMainButtonsAndClosesAgain) {
    Open();
    Tap("shop-open");
    // The shop gets half a second to finish opening or closing before visibility is read; changing
    // tabs needs only the tap's own frame.
    RunFor(0.5f);
    EXPECT_FALSE(Shown("play"));
    EXPECT_TRUE(Shown("item:weapon:0"));
    Tap("tab:skins");
    EXPECT_TRUE(Shown("item:skin:1"));
    Tap("shop-close");
    RunFor(0.5f);
    EXPECT_TRUE(Shown("play"));
    EXPECT_FALSE(Shown("item:skin:1"));
}

TEST_F(MenuScene, QuitAsksAndOnlyYesQuits) {
    Open();
    Tap("quit");
    EXPECT_TRUE(Dialog::Instance(world)->isOpen());
    Tap("dialog-no");
    EXPECT_FALSE(Dialog::Instance(world)->isOpen());
    EXPECT_FALSE(world.quitRequested());
    // Asking again after a "no" shows that the refusal left the dialog usable. Quitting only
    // raises a flag on the world, so the test can go on to read it.
    Tap("quit");
    Tap("dialog-yes");
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(MenuScene, MusicButtonSwitchesTheSavedSetting) {
    Open();
    Tap("music");
    EXPECT_EQ(prefs.GetInt("Music"), 1);
    Tap("music");
    EXPECT_EQ(prefs.GetInt("Music", -1), 0);
}

// A copy of the game's assets with one change to the shop catalogue.
class BrokenCatalogue : public ::testing::Test {
  protected:
    // The process id keeps test processes running side by side apart, and the counter does the
    // same for tests within one process, so no two fixtures share a folder.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("duelhall-menu-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    void SetUp() override {
        std::filesystem::copy(DUELHALL_SOURCE_DIR "/assets", root, std::filesystem::copy_options::recursive);
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void Write(const nlohmann::ordered_json& json) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a library reads it.
        std::ofstream(root / "catalogue/shop.json") << json.dump(2);
    }
    // The ordered type keeps the keys in file order, so the copy differs from the real catalogue
    // only in the spoiled field and its formatting.
    nlohmann::ordered_json Read() {
        return nlohmann::ordered_json::parse(std::ifstream(root / "catalogue/shop.json"));
    }

  private:
    static inline int counter_ = 0;
};

struct CatalogueFault {
    const char* name;
    const char* field;
    // A plain function pointer, so the lambdas given for it cannot capture anything.
    void (*spoil)(nlohmann::ordered_json&);
};
void PrintTo(const CatalogueFault& c, std::ostream* os) {
    *os << c.name;
}

struct BrokenCatalogueCase : BrokenCatalogue, ::testing::WithParamInterface<CatalogueFault> {};

TEST_P(BrokenCatalogueCase, StopsTheMenuWithAnErrorNamingFileAndField) {
    nlohmann::ordered_json json = Read();
    GetParam().spoil(json);
    Write(json);
    AssetLibrary assets{root};
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs, &assets}, 1};
    RegisterGameScenes(world);
    try {
        // The error must come out of opening the scene itself, as no frame is stepped here.
        world.OpenFirstScene(kMenuSceneName);
        FAIL() << "the menu opened over a broken catalogue";
    } catch (const AssetError& error) {
        EXPECT_EQ(error.File(), "catalogue/shop.json");
        // A substring match, so the reported field may carry more text around the expected path.
        EXPECT_NE(error.Field().find(GetParam().field), std::string::npos) << error.what();
    }
}

// Indices count from zero, so weapons[1] is the second weapon. All three results are still valid
// JSON: the faults are a value out of range, a wrong type and a missing key.
INSTANTIATE_TEST_SUITE_P(
    Menu, BrokenCatalogueCase,
    ::testing::Values(CatalogueFault{"NegativeCost", "weapons[1].cost",
                                     [](nlohmann::ordered_json& j) { j["weapons"][1]["cost"] = -5; }},
                      CatalogueFault{"CostIsAWord", "skins[2].cost",
                                     [](nlohmann::ordered_json& j) { j["skins"][2]["cost"] = "free"; }},
                      CatalogueFault{"MissingName", "skins[1].itemName",
                                     [](nlohmann::ordered_json& j) { j["skins"][1].erase("itemName"); }}),
    [](const auto& test) { return std::string(test.param.name); });

// A host that cannot end the app (a browser page) shows no Quit button; one that can, does.
TEST_F(MenuScene, TheQuitButtonShowsOnlyWhereTheAppCanQuit) {
    for (const bool canQuit : {true, false}) {
        SCOPED_TRACE(canQuit ? "can quit" : "cannot quit");
        // Each pass builds its own world, so the first answer cannot carry over into the second.
        World run{{log, prefs, &assets}, 3};
        // Set before the scene opens, so the menu already has the answer when it is built.
        InputSystem::Of(run).SetQuitAvailable(canQuit);
        prefs.SetInt("START_POLICY_SHOWN", 1);
        RegisterGameScenes(run);
        run.OpenFirstScene(kMenuSceneName);
        run.Step(kFrame);
        SceneObject* quit = run.FindObject(ControlPath("quit"));
        // The button must exist in both cases: where quitting is impossible it is hidden, not left
        // out.
        ASSERT_NE(quit, nullptr);
        EXPECT_EQ(quit->activeInHierarchy(), canQuit);
    }
}

}  // namespace
}  // namespace dh
