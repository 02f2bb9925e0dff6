/*
 * Tests which sounds are heard as the music setting, the game's pause and the battle's end change.
 * The fixture stores the setting, creates the event hub, builds the manager with short test clips
 * and steps one frame; that order matters, because the setting must be stored before the manager
 * starts. Tests then ask the manager for sounds by name or raise events on the hub, and read the
 * result from the audio sources. Stepping the world is what lets clips run out, so the frame
 * counts are chosen against the clip lengths.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/event_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "presentation/sound_lists.h"
#include "presentation/sound_manager.h"
#include "presentation/sound_manager_builder.h"

namespace dh {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// "Sword Stab" is in both character tables but not in the interface table, which lets the tests
// tell the tables apart. The character clips last 0.5 s, the click 0.1 s, and the music loops for
// 60 s, longer than any test runs.
SoundLists TestLists() {
    SoundLists lists;
    const AudioClip woosh = lists.clips.Add("woosh", 0.5f);
    const AudioClip stab = lists.clips.Add("stab", 0.5f);
    const AudioClip click = lists.clips.Add("click", 0.1f);
    lists.playerSoundsList = {{"Sword Woosh", woosh}, {"Sword Stab", stab}};
    lists.enemySoundsList = {{"Sword Stab", stab}};
    lists.uiSoundsList = {{"Click", click}};
    lists.battleMusic = {lists.clips.Add("theme", 60), true, 0.5f};
    lists.menuMusic = lists.battleMusic;
    return lists;
}

// A battle's sound manager as the scene builds it, after the hub; Start() runs the first frame.
struct SoundManagerTest : ::testing::Test {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    EventManager* hub = nullptr;
    SoundManager* sounds = nullptr;

    // With false nothing is written, so a value the test stored earlier stays as it is. The lists
    // can be replaced by a test that needs other music.
    void Begin(bool musicOn, const SoundLists& lists = TestLists()) {
        if (musicOn) prefs.SetInt("Music", 1);
        hub = &world.CreateObject("Hub").AddComponent<EventManager>();
        sounds = &BuildSoundManager(world, lists, SceneMusic::Battle);
        world.Step(kDt);
        ASSERT_EQ(SoundManager::Instance(), sounds);
    }

    AudioSource& player() { return *sounds->playerSource.Get(); }
    AudioSource& enemy() { return *sounds->enemySource.Get(); }
    AudioSource& music() { return *sounds->mainSource.Get(); }
    AudioSource& ui() { return *sounds->uiSource.Get(); }

    // One request of every table.
    void RequestAll() {
        sounds->PlayPlayerSound("Sword Woosh");
        sounds->PlayEnemySound("Sword Stab");
        sounds->PlayUISound("Click");
    }
    // The count covers one-shots still sounding and falls again as they end, so it must be read
    // before the clips run out. One round of requests on quiet, enabled sources gives 3.
    int Requested() { return player().oneShotCount() + enemy().oneShotCount() + ui().oneShotCount(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kDt);
    }
};

// The stored "Music" value; -1 leaves it absent (a first run).
struct MusicNotOn : SoundManagerTest, ::testing::WithParamInterface<int> {};

// Only a stored 1 means on. An absent value, 0 and even 2 leave the manager silent, so it compares
// with 1 rather than with "not zero".
TEST_P(MusicNotOn, KeepsEverySoundOffUntilSwitchedOn) {
    if (GetParam() >= 0) prefs.SetInt("Music", GetParam());
    Begin(false);
    EXPECT_FALSE(sounds->audioEnabled);
    EXPECT_FALSE(music().isPlaying());
    RequestAll();
    // Refused requests are not kept for later: after the switch below, the count is 3 from the
    // second round alone, not 6.
    EXPECT_EQ(Requested(), 0);

    // The menu's music toggle switching sound on: requests are served and the music starts.
    sounds->PauseAllAudio(false);
    EXPECT_TRUE(music().isPlaying());
    RequestAll();
    EXPECT_EQ(Requested(), 3);
}

// Test names may hold only letters, digits and underscores, so -1 gets a name of its own instead
// of a minus sign.
INSTANTIATE_TEST_SUITE_P(StoredValues, MusicNotOn, ::testing::Values(-1, 0, 2),
                         [](const ::testing::TestParamInfo<int>& row) {
                             return row.param < 0 ? std::string("NothingStored")
                                                  : "Stored" + std::to_string(row.param);
                         });

TEST_F(SoundManagerTest, MusicOnPlaysMusicAndServesEachTableThroughItsSource) {
    Begin(true);
    EXPECT_TRUE(sounds->audioEnabled);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_TRUE(music().loop());
    EXPECT_EQ(music().clip().name(), "theme");

    sounds->PlayPlayerSound("Sword Stab");
    sounds->PlayEnemySound("Sword Stab");
    EXPECT_EQ(player().oneShotCount(), 1);
    EXPECT_EQ(enemy().oneShotCount(), 1);
    // The music is the source's own clip; one-shots never replace it.
    EXPECT_EQ(music().oneShotCount(), 0);

    // Names are looked up in their own table only.
    sounds->PlayUISound("Sword Stab");
    // The name exists in the two character tables, yet the interface source stays silent: an
    // unknown name is ignored without an error.
    EXPECT_EQ(ui().oneShotCount(), 0);
}

// A character's source takes one sound at a time, so the second request is lost, even for another
// clip. The interface source has no such limit, and two clicks sound together.
TEST_F(SoundManagerTest, CharacterRequestsWhileBusyAreDroppedButInterfaceSoundsOverlap) {
    Begin(true);
    sounds->PlayPlayerSound("Sword Woosh");
    sounds->PlayPlayerSound("Sword Stab");
    sounds->PlayEnemySound("Sword Stab");
    sounds->PlayEnemySound("Sword Stab");
    sounds->PlayUISound("Click");
    sounds->PlayUISound("Click");
    EXPECT_EQ(player().oneShotCount(), 1);
    EXPECT_EQ(enemy().oneShotCount(), 1);
    EXPECT_EQ(ui().oneShotCount(), 2);

    // Forty frames are about 0.67 s.
    Frames(40);  // past the 0.5 s clips: the sources are quiet again, and nothing was queued
    EXPECT_FALSE(player().isPlaying());
    sounds->PlayPlayerSound("Sword Stab");
    // One, not two: the first sound has ended and left the count, and the dropped request never
    // came back.
    EXPECT_EQ(player().oneShotCount(), 1);
}

// A pause does two separate things: it holds the music and both character sources, and it turns
// requests off. The interface source is not held, but a new click is refused all the same.
TEST_F(SoundManagerTest, GamePauseHoldsSoundsAndRefusesRequestsUntilResumed) {
    Begin(true);
    sounds->PlayPlayerSound("Sword Woosh");
    sounds->PlayEnemySound("Sword Stab");
    sounds->PlayUISound("Click");

    hub->OnGamePaused.Invoke();
    EXPECT_FALSE(sounds->audioEnabled);
    EXPECT_TRUE(music().isPaused());
    EXPECT_TRUE(player().isPaused());
    EXPECT_TRUE(enemy().isPaused());
    EXPECT_FALSE(ui().isPaused());
    sounds->PlayUISound("Click");
    EXPECT_EQ(ui().oneShotCount(), 1);

    // Sixty frames are a full second, twice the length of the woosh, so a sound that went on
    // running during the pause would be gone by now.
    Frames(60);  // held sounds keep their place; the interface click, never held, has ended
    EXPECT_EQ(player().oneShotCount(), 1);
    EXPECT_EQ(ui().oneShotCount(), 0);

    hub->OnGameResumed.Invoke();
    EXPECT_TRUE(sounds->audioEnabled);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_TRUE(player().isPlaying());
    EXPECT_TRUE(enemy().isPlaying());
    sounds->PlayUISound("Click");
    EXPECT_EQ(ui().oneShotCount(), 1);
}

// Resuming turns requests on without looking at the stored setting, so a game that began silent is
// audible after one pause.
TEST_F(SoundManagerTest, ResumeAcceptsRequestsEvenWithMusicOff) {
    Begin(false);
    hub->OnGamePaused.Invoke();
    hub->OnGameResumed.Invoke();
    RequestAll();
    EXPECT_EQ(Requested(), 3);
    // The pause came before the music ever started; the resume still starts it.
    EXPECT_TRUE(music().isPlaying());
}

// The non-looping sting lasts 0.5 s and has ended after 40 frames. Neither the resume nor the
// toggle may play it again, while music that has not started yet does start, as the test above
// shows.
TEST_F(SoundManagerTest, ResumeDoesNotRestartAMusicTrackThatHasPlayedOut) {
    SoundLists lists = TestLists();
    lists.battleMusic = {lists.clips.Add("sting", 0.5f), false, 1};
    Begin(true, lists);
    Frames(40);
    // Must hold before the pause; otherwise the resume would rightly continue the track and the
    // checks below would mean nothing.
    ASSERT_FALSE(music().isPlaying());

    hub->OnGamePaused.Invoke();
    hub->OnGameResumed.Invoke();
    EXPECT_FALSE(music().isPlaying());
    sounds->PauseAllAudio(true);  // the menu's toggle, off and on again
    sounds->PauseAllAudio(false);
    EXPECT_FALSE(music().isPlaying());
}

// true: the battle is won; false: lost.
struct BattleEnd : SoundManagerTest, ::testing::WithParamInterface<bool> {};

TEST_P(BattleEnd, SilencesCharactersAndLeavesTheMusic) {
    Begin(true);
    sounds->PlayPlayerSound("Sword Woosh");
    sounds->PlayEnemySound("Sword Stab");
    (GetParam() ? hub->OnBattleWon : hub->OnBattleLost).Invoke();
    EXPECT_FALSE(player().isPlaying());
    EXPECT_FALSE(enemy().isPlaying());
    EXPECT_TRUE(music().isPlaying());
    // Sound stays on: the next request plays at once.
    sounds->PlayPlayerSound("Sword Woosh");
    // A busy source would have dropped this request, so it also relies on the battle's end having
    // freed the source.
    EXPECT_TRUE(player().isPlaying());
}

// Both outcomes run through the same checks, each raising its own event.
INSTANTIATE_TEST_SUITE_P(WonOrLost, BattleEnd, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& row) {
                             return row.param ? "Won" : "Lost";
                         });

TEST_F(SoundManagerTest, CharactersHandInTheirSourcesAndMissingOnesStaySilent) {
    Begin(true);
    SceneObject& enemyBody = world.CreateObject("Enemy");
    AudioSource& own = enemyBody.AddComponent<AudioSource>();
    // The manager plays through whichever source it was last given, so the sound is counted on the
    // enemy's own one.
    sounds->enemySource = &own;
    sounds->PlayEnemySound("Sword Stab");
    EXPECT_EQ(own.oneShotCount(), 1);

    sounds->PlayPlayerSound("No Such Sound");
    EXPECT_FALSE(player().isPlaying());

    // From here both character sources are gone. Requests, pause, resume and victory must all cope
    // with that and leave the music playing; own and player() must not be used any more.
    world.Destroy(enemyBody);
    world.Destroy(*sounds->playerSource.Get());
    sounds->PlayEnemySound("Sword Stab");
    sounds->PlayPlayerSound("Sword Woosh");
    hub->OnGamePaused.Invoke();
    hub->OnGameResumed.Invoke();
    hub->OnBattleWon.Invoke();
    Frames(1);
    EXPECT_TRUE(music().isPlaying());
}

// No event manager is created in this world, so the manager has to start without one to listen to.
TEST(SoundManagerWithoutHub, StartsAndPlays) {
    Log log;
    MemoryKeyValueStore prefs;
    prefs.SetInt("Music", 1);
    World world{{log, prefs}, 1};
    SoundManager& sounds = BuildSoundManager(world, TestLists(), SceneMusic::Menu);
    world.Step(kDt);
    sounds.PlayUISound("Click");
    EXPECT_EQ(sounds.uiSource.Get()->oneShotCount(), 1);
}

}  // namespace
}  // namespace dh
