// The level flow of the battle scene: which level and skin a battle fights, how a win advances
// the saved level, moving on, the ground look, torches, and saved indices outside the lists.

#include <gtest/gtest.h>

#include "battle/game_state_manager.h"
#include "battle_fixture.h"
#include "economy/item_type.h"

namespace dh::testing {
namespace {

using LevelFlow = BattleFixture;

// With no keys stored, level and skin both fall back to index 0. The start is reported once, under
// the arena object's name.
TEST_F(LevelFlow, EmptyStoreFightsLevelZeroWithSkinZeroAtTheStart) {
    Open();
    EXPECT_EQ(manager().currentLevel, manager().levels[0].levelObject);
    EXPECT_EQ(ActiveArenas(), std::vector<std::string>{"Level 1"});
    EXPECT_EQ(SpawnedSkin(), "Skin 0");
    SceneObject* player = manager().playerObject.Get();
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->CompareTag("Player"));
    EXPECT_EQ(player->transform().position(), kStart);
    EXPECT_EQ(analytics.levelStarts, std::vector<std::string>{"Level 1 (SceneObject)"});
    EXPECT_FALSE(prefs.HasKey(kCurrentLevelKey));  // nothing to mend, nothing written
}

// Both saved values count from zero, but arena names count from one and skin names from zero:
// level 3 is "Level 4" while skin 1 is "Skin 1".
TEST_F(LevelFlow, SavedLevelAndSkinPickArenaAndCharacter) {
    prefs.SetInt(kCurrentLevelKey, 3);
    prefs.SetInt(kChosenSkinKey, 1);
    Open();
    EXPECT_EQ(ActiveArenas(), std::vector<std::string>{"Level 4"});
    EXPECT_EQ(SpawnedSkin(), "Skin 1");
}

// Saved indices before the win and the values expected in the store after it.
struct WinCase {
    int current, highest;
    int storedCurrent, storedHighest;
};

// The next level is the current one plus one, held at 6, and the highest only ever rises to meet
// it. Winning 2 with highest 5 stores 3 and leaves 5; winning 6 with highest 2 stores 6 for both.
TEST_F(LevelFlow, WinningAdvancesTheSavedLevelAndRaisesTheHighest) {
    // 7 levels: index 6 is the last, whose win replays it.
    const WinCase cases[] = {{2, 5, 3, 5}, {5, 5, 6, 6}, {0, 0, 1, 1}, {6, 6, 6, 6}, {6, 2, 6, 6}};
    for (const WinCase& c : cases) {
        SCOPED_TRACE("won " + std::to_string(c.current) + " with Level " + std::to_string(c.highest));
        // Each case gets its own store, log and world, so nothing saved by one win leaks into the
        // next.
        MemoryKeyValueStore store;
        Log caseLog;
        World w{{caseLog, store}, 1};
        store.SetInt(kCurrentLevelKey, c.current);
        store.SetInt(kHighestLevelKey, c.highest);
        TestBattle battle;
        w.RegisterScene("Gameplay", [&](World& x) { BuildTestBattle(x, battle); });
        w.OpenFirstScene("Gameplay");
        // One frame lets the scene start, so that the manager is listening when the win is
        // announced.
        w.Step(1.0f / 60.0f);
        EventManager::Instance()->OnBattleWon.Invoke();
        EXPECT_EQ(store.GetInt(kCurrentLevelKey), c.storedCurrent);
        EXPECT_EQ(store.GetInt(kHighestLevelKey), c.storedHighest);
    }
}

// The hub may announce a win twice. Were the step to run again, the store would hold 4 instead of
// 3 and a second ad would be requested.
TEST_F(LevelFlow, ASecondBattleWonRunsThePostBattleStepOnce) {
    prefs.SetInt(kCurrentLevelKey, 2);
    Open();
    hub().OnBattleWon.Invoke();
    hub().OnBattleWon.Invoke();
    EXPECT_EQ(ads.interstitialRequests, 1);
    EXPECT_EQ(Stored(kCurrentLevelKey), 3);
    EXPECT_TRUE(manager().postBattleProcessDone);
}

TEST_F(LevelFlow, ARetryAfterADefeatFightsTheSameLevelAndOnlyAWinAdvances) {
    prefs.SetInt(kCurrentLevelKey, 2);
    prefs.SetInt(kHighestLevelKey, 4);
    Open();
    hub().OnBattleLost.Invoke();
    world.LoadScene("Gameplay");  // the defeat panel's retry
    // Two frames are needed: the reload happens at the end of the first, and the new scene starts
    // in the second.
    Frame();
    Frame();
    EXPECT_EQ(ActiveArenas(), std::vector<std::string>{"Level 3"});
    EXPECT_EQ(Stored(kCurrentLevelKey), 2);
    EXPECT_EQ(Stored(kHighestLevelKey), 4);
    // A defeat asks for no ad, so the single request counted after the win below belongs to that
    // win.
    EXPECT_EQ(ads.interstitialRequests, 0);

    hub().OnBattleWon.Invoke();
    EXPECT_EQ(Stored(kCurrentLevelKey), 3);
    EXPECT_EQ(ads.interstitialRequests, 1);
}

TEST_F(LevelFlow, MovingOnReportsTheOldArenaThenTheNewAndRunsAtFullSpeed) {
    prefs.SetInt(kCurrentLevelKey, 2);
    Open();
    LevelManager* outgoing = &manager();
    const ComponentId outgoingId = outgoing->id();  // the new one may reuse the address
    hub().OnBattleWon.Invoke();
    world.time().SetTimeScale(0.3f);  // a slow-motion moment in force
    // Static, so that the hook's lambda can count without capturing anything. It is set to zero
    // separately because it would keep its value if the test ran again in the same process.
    static int clicks;
    clicks = 0;
    outgoing->playClick = [](World&) { ++clicks; };

    outgoing->PlayNextLevel();
    EXPECT_EQ(clicks, 1);                 // the interface click, through the builder's hook
    EXPECT_TRUE(ActiveArenas().empty());  // the outgoing scene's arenas are put away at once
    // The first entry comes from the scene's start and the second from moving on. The win has
    // already stored index 3, yet the arena reported is still the one just fought.
    EXPECT_EQ(analytics.levelStarts,
              (std::vector<std::string>{"Level 3 (SceneObject)", "Level 3 (SceneObject)"}));

    Frame();  // the reload happens at the end of this frame
    Frame();  // the new scene starts
    // Compares ids rather than addresses, as a new manager could be placed where the old one was.
    EXPECT_NE(manager().id(), outgoingId);
    EXPECT_EQ(ActiveArenas(), std::vector<std::string>{"Level 4"});
    EXPECT_EQ(analytics.levelStarts,
              (std::vector<std::string>{"Level 3 (SceneObject)", "Level 3 (SceneObject)",
                                        "Level 4 (SceneObject)"}));
    // The slow motion set before the reload must not carry over into the next battle.
    EXPECT_EQ(world.time().timeScale(), 1.0f);
    // A flag left set would keep the new battle's win from advancing the level.
    EXPECT_FALSE(manager().postBattleProcessDone);
}

// Index 6 is the last of seven levels, so a win there must store 6 again and never 7, which would
// name no level.
TEST_F(LevelFlow, AfterTheLastLevelTheNextBattleReplaysIt) {
    prefs.SetInt(kCurrentLevelKey, 6);
    prefs.SetInt(kHighestLevelKey, 6);
    Open();
    hub().OnBattleWon.Invoke();
    EXPECT_EQ(Stored(kCurrentLevelKey), 6);
    EXPECT_EQ(Stored(kHighestLevelKey), 6);
    EXPECT_EQ(LogLines("was won; the next battle replays it"), 1);

    manager().PlayNextLevel();
    Frame();
    Frame();
    EXPECT_EQ(ActiveArenas(), std::vector<std::string>{"Level 7"});
    EXPECT_EQ(LogLines("names no level"), 0);  // nothing out of range was ever stored
    hub().OnBattleWon.Invoke();                // and again: still the last level
    EXPECT_EQ(Stored(kCurrentLevelKey), 6);
}

// One table covers both saved indices; the key decides which of them a case is about.
struct ClampCase {
    const char* key;
    int stored;
    int expected;         // the level index fought / the skin spawned
    const char* logText;  // the one line that says so
};

TEST_F(LevelFlow, SavedIndicesOutsideTheListsAreClampedAndSaidOnce) {
    // 7 levels, 2 skins.
    const ClampCase cases[] = {
        {"CurrentLevel", 7, 6, "Saved \"CurrentLevel\" 7 names no level"},
        {"CurrentLevel", 250, 6, "Saved \"CurrentLevel\" 250 names no level"},
        {"CurrentLevel", -3, 0, "Saved \"CurrentLevel\" -3 names no level"},
        {"PlayerSkin", 2, 1, "Saved \"PlayerSkin\" 2 names no player character"},
        {"PlayerSkin", -1, 0, "Saved \"PlayerSkin\" -1 names no player character"},
    };
    // The cases take the first index past each list, 7 for levels and 2 for skins, as well as one
    // far above and some below zero. Too high falls to the last entry, negative to the first.
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        MemoryKeyValueStore store;
        Log caseLog;
        World w{{caseLog, store}, 1};
        store.SetInt(c.key, c.stored);
        TestBattle battle;
        w.RegisterScene("Gameplay", [&](World& x) { BuildTestBattle(x, battle); });
        w.OpenFirstScene("Gameplay");
        w.Step(1.0f / 60.0f);
        LevelManager& m = *LevelManager::Instance();
        // Compares the text of the key, not the pointer. The two keys are treated differently: a
        // clamped level is written back to the store, a clamped skin is not.
        const bool level = std::string_view(c.key) == kCurrentLevelKey;
        if (level) {
            EXPECT_EQ(m.currentLevel, m.levels[static_cast<size_t>(c.expected)].levelObject);
            EXPECT_EQ(store.GetInt(kCurrentLevelKey), c.expected);  // so the waves read the same level
        } else {
            EXPECT_EQ(m.playerObject->Child(0)->name(), "Skin " + std::to_string(c.expected));
            EXPECT_EQ(store.GetInt(kChosenSkinKey), c.stored);  // the shop's choice is left alone
        }
        int lines = 0;
        // Counts every line that mentions the key, so a second message in other words would fail
        // the test too.
        for (const auto& line : caseLog.Lines()) lines += line.find(c.key) != std::string::npos ? 1 : 0;
        EXPECT_EQ(lines, 1);
        EXPECT_TRUE(caseLog.Contains(c.logText));
    }
}

TEST_F(LevelFlow, GroundTakesATextureWithTheTintOfTheSameIndex) {
    Open();
    MeshRenderer& ground = *manager().groundRenderer;
    for (int i = 0; i < 20; ++i) {
        // Each call chooses the ground anew, so repeating it gives several textures a chance to
        // come up.
        manager().Initialize();
        const std::string& texture = ground.material.GetTexture("_MainTex");
        // Finds the texture's index by name to look up its tint. An unknown texture leaves the
        // index at the list's size, and the assertion then stops the test before the tint list is
        // read with it.
        size_t index = 0;
        while (index < shape.groundTextures.size() && shape.groundTextures[index] != texture) ++index;
        ASSERT_LT(index, shape.groundTextures.size()) << texture;
        EXPECT_EQ(ground.material.GetColor("_Color"), shape.groundTints[index].ToColor());
    }
}

TEST_F(LevelFlow, AGroundListOfOneAlwaysYieldsItAndTheFirstTint) {
    // Set before Open, because the scene is built from this shape. The second tint has no texture
    // and must never be used; the first, 51, 102, 153 and 255 out of 255, becomes 0.2, 0.4, 0.6
    // and 1.
    shape.groundTextures = {"ground/only"};
    shape.groundTints = {{51, 102, 153, 255}, {1, 1, 1, 1}};
    Open();
    MeshRenderer& ground = *manager().groundRenderer;
    for (int i = 0; i < 10; ++i) {
        manager().Initialize();
        EXPECT_EQ(ground.material.GetTexture("_MainTex"), "ground/only");
        EXPECT_EQ(ground.material.GetColor("_Color"), (Color{0.2f, 0.4f, 0.6f, 1.0f}));
    }
}

TEST_F(LevelFlow, TorchesStandOnlyOnFirePlacesAndEachInitializeListsThePlacesAgain) {
    Open();
    EXPECT_EQ(manager().firePlaceHolders.size(), 3u);
    for (int i = 0; i < 10; ++i) manager().Initialize();
    // Each call appends the three places again without clearing the list: 3 from the start plus 10
    // times 3.
    EXPECT_EQ(manager().firePlaceHolders.size(), 33u);

    auto torches = world.Roots();
    std::erase_if(torches, [](SceneObject* o) { return o->name() != "Torch"; });
    ASSERT_FALSE(torches.empty());  // 3 + 6 + ... + 33 draws at 30 %
    // Every call draws once for each entry in the growing list, so the draws add up to 3 times (1
    // + 2 + ... + 11), which is 198.
    const double share = static_cast<double>(torches.size()) / 198.0;
    // Accepts shares from 0.2 to 0.4. A reversed comparison would light about 0.7 of them and fall
    // well outside.
    EXPECT_NEAR(share, 0.3, 0.1);  // lit only above 0.7, not below it
    const SceneObject* places = manager().firePlaceholdersParent.Get();
    for (SceneObject* torch : torches) {
        // Position and rotation must both match a place exactly. Several torches may share one,
        // since the list repeats the same three places.
        bool onPlace = false;
        for (SceneObject* place : places->children())
            onPlace |= place->transform().position() == torch->transform().position() &&
                       place->transform().rotation() == torch->transform().rotation();
        EXPECT_TRUE(onPlace) << torch->transform().position().x;
    }
}

TEST_F(LevelFlow, BattleStateFlagsFollowTheHub) {
    BattleFixture::shape.levelCount = 1;
    // Registers the scene by hand instead of calling Open, because the state manager and the
    // joystick have to be part of it, also after the reload.
    world.RegisterScene("Gameplay", [this](World& w) {
        BuildTestBattle(w, shape);
        SceneObject& joystick = w.CreateObject("Joystick Canvas");
        auto& raycaster = joystick.AddComponent<GraphicRaycaster>();
        // Starts disabled, so that finding it enabled later can only be the work of the battle's
        // start.
        raycaster.SetEnabled(false);
        w.CreateObject("Game State").AddComponent<GameStateManager>().joystickRaycaster = &raycaster;
    });
    world.OpenFirstScene("Gameplay");
    Frame();
    GameStateManager& state = *GameStateManager::Instance();
    EXPECT_FALSE(state.battleStarted || state.battleOver);
    hub().OnBattleLost.Invoke();
    EXPECT_TRUE(state.battleOver);
    EXPECT_FALSE(state.joystickRaycaster->enabled());
    hub().OnBattleStart.Invoke();
    EXPECT_TRUE(state.battleStarted);
    EXPECT_TRUE(state.joystickRaycaster->enabled());

    // Only a new scene starts the flags over; a win ends that battle too.
    world.LoadScene("Gameplay");
    Frame();
    Frame();
    // Fetched again after the reload, since the earlier reference belongs to the scene that is
    // gone.
    GameStateManager& next = *GameStateManager::Instance();
    EXPECT_FALSE(next.battleStarted || next.battleOver);
    hub().OnBattleWon.Invoke();
    EXPECT_TRUE(next.battleOver);
    // A win sets only the flag for the end; it does not mark the battle as started.
    EXPECT_FALSE(next.battleStarted);
}

}  // namespace
}  // namespace dh::testing
