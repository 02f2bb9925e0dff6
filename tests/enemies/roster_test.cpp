// The roster and the waves: numbering, removal, the next wave inside the killing blow, the win
// with its one level-complete report, and the restart on OnLevelLoad.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "roster_fixture.h"

namespace dh::testing {
namespace {

using Roster = RosterFixture;

TEST_F(Roster, AWaveSpawnsAtTheSpawnPointNumberedInOrder) {
    Open();
    ASSERT_EQ(Indices(), (std::vector<int>{0, 1, 2}));
    SceneObject* spawn = world.FindObject("Enemy Roster/Enemy Spawn");
    ASSERT_TRUE(spawn);
    for (Enemy* e : Listed()) {
        EXPECT_EQ(e->gameObject().parent(), nullptr);
        EXPECT_FLOAT_EQ(Distance(e->transform().position(), spawn->transform().position()), 0);
        EXPECT_FLOAT_EQ(Angle(e->transform().rotation(), spawn->transform().rotation()), 0);
        EXPECT_FLOAT_EQ(e->currentHealth(), kHealth);
    }
    EXPECT_EQ(wavesText(), "Wave: 1/1");
}

TEST_F(Roster, AKillingBlowRenumbersTheSurvivorsInOrder) {
    struct Case {
        int killed;
        std::vector<int> survivors;  // their places before the kill
    };
    levels = {{3, 3, 3}};
    Open();
    for (const Case& c : {Case{0, {1, 2}}, Case{1, {0, 2}}, Case{2, {0, 1}}}) {  // one wave each
        SCOPED_TRACE(c.killed);
        const std::vector<Enemy*> before = Listed();
        ASSERT_EQ(before.size(), 3u);
        Kill(*before[static_cast<size_t>(c.killed)]);
        std::vector<Enemy*> expected;
        for (int i : c.survivors) expected.push_back(before[static_cast<size_t>(i)]);
        EXPECT_EQ(Listed(), expected);
        EXPECT_EQ(Indices(), (std::vector<int>{0, 1}));
        KillWave();
    }
    EXPECT_EQ(counter().wavesEnded, 3);
}

// The token holder is looked for among the listed enemies only, whoever held it before.
TEST_F(Roster, TheAttackTokenIsHeldByAListedAttackingEnemy) {
    levels = {{4}};
    Open();
    const std::vector<Enemy*> e = Listed();
    EXPECT_EQ(roster().FindAttacker(), nullptr);
    e[1]->isAttacking = true;
    EXPECT_EQ(roster().FindAttacker(), e[1]);
    e[1]->isAttacking = false;
    e[3]->isAttacking = true;
    EXPECT_EQ(roster().FindAttacker(), e[3]) << "the last holder let go";
    Kill(*e[0]);  // the holder moves down one place
    EXPECT_EQ(roster().FindAttacker(), e[3]);
    Kill(*e[3]);  // out of the list while still in its Attack state
    EXPECT_EQ(roster().FindAttacker(), nullptr);
    e[2]->isAttacking = true;
    EXPECT_EQ(roster().FindAttacker(), e[2]);
}

TEST_F(Roster, TheLastEnemyOfAWaveSpawnsTheNextInTheSameCallNumberedFromZero) {
    levels = {{1, 2, 1}};
    Open();
    Enemy* first = Listed().at(0);
    Kill(*first);
    EXPECT_EQ(counter().wavesEnded, 1);
    EXPECT_EQ(Listed().size(), 2u);
    EXPECT_EQ(Indices(), (std::vector<int>{0, 1}));
    EXPECT_EQ(wavesText(), "Wave: 2/3");
    EXPECT_TRUE(first->gameObject().IsAlive());  // the body stays
    EXPECT_EQ(counter().won, 0);
}

TEST_F(Roster, TheLastEnemyOfTheLastWaveWinsOnceAndReportsTheLevelItWon) {
    levels = {{1}, {1, 2}, {1}};
    prefs.SetInt(kCurrentLevelKey, 1);
    Open();
    EXPECT_EQ(wavesText(), "Wave: 1/2");
    KillWave();
    KillWave();
    EXPECT_EQ(counter().won, 1);
    ASSERT_EQ(analytics.completes.size(), 1u);
    // Sent after the won handlers had already advanced the saved level.
    EXPECT_EQ(analytics.completes[0].levelId, "1");
    EXPECT_EQ(analytics.completes[0].storedLevel, 2);
    EXPECT_TRUE(roster().enemies.empty());
    EXPECT_EQ(wavesText(), "Wave: 2/2");
}

TEST_F(Roster, ALevelWithNoWavesIsWonWhenTheWavesStart) {
    levels = {{}};
    Open();
    EXPECT_EQ(counter().won, 1);
    ASSERT_EQ(analytics.completes.size(), 1u);
    EXPECT_EQ(analytics.completes[0].levelId, "0");  // no "CurrentLevel" stored: level 0
    EXPECT_TRUE(roster().enemies.empty());
}

TEST_F(Roster, MovingOnRestartsTheWavesAndTheNumberingOfTheNextLevel) {
    levels = {{2}, {3, 1}};
    Open();
    KillWave();
    ASSERT_EQ(counter().won, 1);
    ASSERT_EQ(prefs.GetInt(kCurrentLevelKey), 1);

    // OnLevelLoad runs in the outgoing scene: the first wave of the level now saved.
    LevelManager::Instance()->PlayNextLevel();
    EXPECT_EQ(EnemyWaveManager::Instance()->currentWave(), 0);
    EXPECT_EQ(Indices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(wavesText(), "Wave: 1/2");

    // The reload happens at the end of this frame; the reloaded scene starts in the next and
    // spawns the same wave from its own start.
    Frame();
    Frame();
    EXPECT_EQ(Indices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(wavesText(), "Wave: 1/2");
    EXPECT_EQ(counter().won, 0);
}

// Waves without enemies can only be built in code (the level data refuses them).
struct EmptyWaveCase {
    const char* name;
    std::vector<int> waves;  // enemies per wave
    int killedWaves;         // waves killed after the start
    int wavesEnded;
    int won;
    size_t listed;
    const char* wavesText;
    friend void PrintTo(const EmptyWaveCase& c, std::ostream* out) { *out << c.name; }
};

struct EmptyWaves : RosterFixture, ::testing::WithParamInterface<EmptyWaveCase> {};

TEST_P(EmptyWaves, EndAsTheyStart) {
    const EmptyWaveCase& c = GetParam();
    levels = {c.waves};
    Open();
    for (int k = 0; k < c.killedWaves; ++k) KillWave();
    EXPECT_EQ(counter().wavesEnded, c.wavesEnded);
    EXPECT_EQ(counter().won, c.won);
    EXPECT_EQ(roster().enemies.size(), c.listed);
    EXPECT_EQ(wavesText(), c.wavesText);
    EXPECT_EQ(analytics.completes.size(), static_cast<size_t>(c.won));
}

INSTANTIATE_TEST_SUITE_P(Roster, EmptyWaves,
                         ::testing::Values(EmptyWaveCase{"Only", {0}, 0, 1, 1, 0, "Wave: 1/1"},
                                           EmptyWaveCase{"Leading", {0, 0, 2}, 0, 2, 0, 2, "Wave: 3/3"},
                                           EmptyWaveCase{"Between", {1, 0, 2}, 1, 2, 0, 2, "Wave: 3/3"},
                                           EmptyWaveCase{"Last", {2, 0}, 1, 2, 1, 0, "Wave: 2/2"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace dh::testing
