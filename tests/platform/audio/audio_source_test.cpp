/*
 * Drives an AudioSource through whole world frames on the headless backend and compares two views
 * of the same playback: what the source reports and which voices the device holds. A test starts
 * sounds, steps the world with the fixture's Seconds, then reads both views. Durations are
 * multiples of the 0.125 s frame, so a clip's end falls exactly on a frame. The source's own clip
 * and its one-shots are tracked apart, and several tests run both to show which calls touch which.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "audio_fixture.h"

namespace dh::testing {
namespace {

using AudioSourceTest = AudioFixture;

// The busy rule: what isPlaying() says at points in (real) time after a setup. Clips: own clip
// "Theme" 2 s, one-shot "Sword Woosh" 0.5 s.
TEST_F(AudioSourceTest, BusyRule) {
    struct Case {
        const char* name;
        std::function<void(AudioSource&, const AudioClip& woosh)> setup;
        // Times must ascend, because the loop steps the world by the difference from the previous
        // check.
        std::vector<std::pair<float, bool>> playingAt;  // (seconds since setup, expected)
    };
    const std::vector<Case> cases = {
        {"one-shot over a stopped clip",
         [](AudioSource& s, const AudioClip& w) { s.PlayOneShot(w); },
         {{0, true}, {0.375f, true}, {0.5f, false}}},
        {"own clip ends on its own",
         [](AudioSource& s, const AudioClip&) { s.Play(); },
         {{0, true}, {1.875f, true}, {2.0f, false}}},
        {"looping clip never ends",
         [](AudioSource& s, const AudioClip&) {
             s.SetLoop(true);
             s.Play();
         },
         {{2.0f, true}, {10.0f, true}}},
        {"one-shot outlasts the clip it was laid over",
         [](AudioSource& s, const AudioClip& w) {
             // A 0.25 s clip under a 0.5 s one-shot: at 0.25 s only the one-shot is left to keep
             // the source busy, and at 0.5 s nothing is.
             s.SetClip(AudioClip::Make("Short", 0.25f));
             s.Play();
             s.PlayOneShot(w);
         },
         {{0.25f, true}, {0.5f, false}}},
        {"clip outlasts its one-shot",
         [](AudioSource& s, const AudioClip& w) {
             s.Play();
             s.PlayOneShot(w);
         },
         {{0.5f, true}, {2.0f, false}}},
        {"no clip: Play does nothing",
         [](AudioSource& s, const AudioClip&) {
             s.SetClip({});
             s.Play();
         },
         {{0, false}}},
        {"no clip: a one-shot of nothing does nothing",
         [](AudioSource& s, const AudioClip&) { s.PlayOneShot({}); },
         {{0, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource& s = Source();
        c.setup(s, woosh);
        float elapsed = 0;
        for (auto [at, expected] : c.playingAt) {
            // For checks at 0, 0.375 and 0.5 s this runs 0, 3 and 1 frames, so a check at 0 sees
            // the state straight after setup.
            Seconds(at - elapsed);
            elapsed = at;
            EXPECT_EQ(s.isPlaying(), expected) << "at " << at << " s";
        }
        world.Destroy(s.gameObject());
        // A destroyed source goes quiet as a frame runs, so one of zero length clears it out
        // without moving time, and the next case starts with an empty device.
        world.Step(0);
        EXPECT_TRUE(device.voices().empty()) << "a destroyed source leaves nothing sounding";
    }
}

TEST_F(AudioSourceTest, ClipTimeRunsWrapsWhenLoopingAndResetsAtTheEnd) {
    AudioSource& s = Source();
    s.Play();
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(s.time(), 1.5f);
    Seconds(0.5f);
    EXPECT_EQ(s.time(), 0.0f);
    EXPECT_TRUE(device.voices().empty());

    s.SetLoop(true);
    s.Play();
    // 2.25 s into a looping 2 s clip leaves 2.25 - 2 = 0.25 s, still on a single voice.
    Seconds(2.25f);
    EXPECT_FLOAT_EQ(s.time(), 0.25f);
    ASSERT_EQ(device.voices().size(), 1u);
    EXPECT_TRUE(device.voices()[0].loop);
}

TEST_F(AudioSourceTest, RunsOnRealTimeNotGameTime) {
    AudioSource& s = Source();
    world.time().SetTimeScale(0);
    s.Play();
    s.PlayOneShot(woosh);
    Seconds(0.5f);
    EXPECT_EQ(s.oneShotCount(), 0);
    EXPECT_FLOAT_EQ(s.time(), 0.5f);
    // A hitch is capped in game time, not in real time: the sound went on for the whole second.
    world.Step(1.0f);
    EXPECT_FLOAT_EQ(s.time(), 1.5f);
}

TEST_F(AudioSourceTest, StartedDuringAFrameBeginsAtThatFrame) {
    struct PlaysInUpdate : Component {
        AudioClip clip;
        void Update() override {
            // Without the frame check, every Update would lay another one-shot over the last and
            // the source would not fall silent.
            if (world().time().frameCount() == 1) gameObject().GetComponent<AudioSource>()->PlayOneShot(clip);
        }
    };
    AudioSource& s = Source();
    s.gameObject().AddComponent<PlaysInUpdate>().clip = woosh;
    world.Step(kDt);  // played in this frame's step: none of this frame's time has passed for it
    EXPECT_EQ(s.oneShotCount(), 1);
    // 3 frames of 0.125 s bring the one-shot to 0.375 s of its 0.5 s, and the next one ends it.
    // Counting the starting frame as well would end it one frame early.
    Seconds(0.375f);
    EXPECT_TRUE(s.isPlaying());
    Seconds(kDt);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsEverythingAndCountsAsNotPlaying) {
    AudioSource& s = Source();
    s.Play();
    s.PlayOneShot(woosh);
    Seconds(0.25f);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    // Longer than both clips, so a pause that only muted them would let them run out here.
    Seconds(5);
    EXPECT_FLOAT_EQ(s.time(), 0.25f);
    EXPECT_EQ(s.oneShotCount(), 1);
    EXPECT_EQ(device.AudibleCount(), 0u);
    // Paused voices stay on the device in silence, and UnPause carries on with them from the same
    // place.
    EXPECT_EQ(device.voices().size(), 2u);

    s.UnPause();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(device.AudibleCount(), 2u);
    Seconds(0.25f);
    EXPECT_EQ(s.oneShotCount(), 0);  // the one-shot's remaining quarter second
    EXPECT_FLOAT_EQ(s.time(), 0.5f);
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndLiftsAPause) {
    AudioSource& s = Source();
    s.Play();
    Seconds(1);
    s.Pause();
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
    EXPECT_EQ(device.voices().size(), 1u) << "the old voice was replaced, not left behind";
}

TEST_F(AudioSourceTest, StopClearsClipAndOneShots) {
    AudioSource& s = Source();
    s.Play();
    for (int i = 0; i < 3; ++i) s.PlayOneShot(woosh);
    EXPECT_EQ(s.oneShotCount(), 3);
    EXPECT_EQ(device.AudibleCount(), 4u);  // one-shots overlap
    // Stopping from a pause shows that Stop lifts the paused state too, besides clearing the
    // sounds.
    s.Pause();
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FALSE(s.isPaused());
    EXPECT_EQ(s.oneShotCount(), 0);
    EXPECT_EQ(s.time(), 0.0f);
    EXPECT_TRUE(device.voices().empty());
    Seconds(1);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, FullOneShotTableCutsOffTheOldest) {
    AudioSource& s = Source();
    AudioClip first = AudioClip::Make("First", 0.5f);
    s.PlayOneShot(first);
    // Counts from 1 up to and including the limit, so together with the first clip there is one
    // one-shot more than the table holds.
    for (int i = 1; i <= AudioSource::kMaxOneShots; ++i) s.PlayOneShot(woosh);
    EXPECT_EQ(s.oneShotCount(), AudioSource::kMaxOneShots);
    ASSERT_EQ(device.voices().size(), static_cast<size_t>(AudioSource::kMaxOneShots));
    for (const auto& v : device.voices()) EXPECT_EQ(v.clip, woosh);
}

TEST_F(AudioSourceTest, VolumeAndMuteReachTheVoicesButMuteStillPlays) {
    AudioSource& s = Source();
    s.SetVolume(0.5f);
    // The one-shot's own volume multiplies the source's: 0.5 * 0.5 = 0.25.
    s.PlayOneShot(woosh, 0.5f);
    ASSERT_EQ(device.voices().size(), 1u);
    EXPECT_FLOAT_EQ(device.voices()[0].volume, 0.25f);
    // Held to 1, and the voice already sounding follows: 1 times its own 0.5 gives 0.5.
    s.SetVolume(3);
    EXPECT_FLOAT_EQ(s.volume(), 1.0f);
    EXPECT_FLOAT_EQ(device.voices()[0].volume, 0.5f);
    s.SetMute(true);
    EXPECT_EQ(device.voices()[0].volume, 0.0f);
    EXPECT_EQ(device.AudibleCount(), 0u);
    EXPECT_TRUE(s.isPlaying());
    Seconds(0.5f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, DisabledOrInactiveSourcePlaysNothing) {
    AudioSource& s = Source();
    s.SetEnabled(false);
    s.Play();
    s.PlayOneShot(woosh);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(device.voices().empty());

    s.SetEnabled(true);
    s.Play();
    s.PlayOneShot(woosh);
    s.gameObject().SetActive(false);
    // Read before a frame runs: the source reports silence at once, while the device's voices are
    // looked at after a step.
    EXPECT_FALSE(s.isPlaying());
    world.Step(kDt);
    EXPECT_TRUE(device.voices().empty());
    s.gameObject().SetActive(true);
    EXPECT_FALSE(s.isPlaying()) << "switching off stopped it; it does not resume";
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOneButNotOneShots) {
    AudioSource& s = Source();
    s.Play();
    s.PlayOneShot(woosh);
    s.SetClip(AudioClip::Make("Other", 1));
    EXPECT_EQ(s.time(), 0.0f);
    EXPECT_EQ(s.oneShotCount(), 1);
    ASSERT_EQ(device.voices().size(), 1u);
    EXPECT_TRUE(device.voices()[0].oneShot);
}

}  // namespace
}  // namespace dh::testing
