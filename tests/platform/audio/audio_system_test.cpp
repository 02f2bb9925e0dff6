/*
 * Checks behaviour that spans sources and the world: the global pause, scene loads, the device's
 * start observer, destroyed sources and frames that must not allocate. The global pause differs
 * from a source's own pause: clip time stands still and nothing is audible, yet isPlaying stays
 * true and new sounds are still accepted.
 */
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "audio_fixture.h"

namespace dh::testing {
namespace {

using AudioSystemTest = AudioFixture;

TEST_F(AudioSystemTest, OfAddsOneSystemPerWorld) {
    EXPECT_EQ(&AudioSystem::Of(world), &audio);
}

TEST_F(AudioSystemTest, GlobalPauseFreezesTimingAndSilencesButSourcesStayPlaying) {
    AudioSource& s = Source();
    s.Play();
    Seconds(0.5f);
    audio.SetPaused(true);
    EXPECT_TRUE(device.allPaused());
    EXPECT_EQ(device.AudibleCount(), 0u);
    s.PlayOneShot(woosh);  // accepted, inaudible while the pause lasts
    Seconds(10);
    EXPECT_FLOAT_EQ(s.time(), 0.5f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.oneShotCount(), 1);

    audio.SetPaused(false);
    EXPECT_EQ(device.AudibleCount(), 2u);
    Seconds(0.5f);
    // The one-shot was started under the pause, so its whole 0.5 s was still ahead when the pause
    // lifted; the clip goes on from 0.5 s to 1 s.
    EXPECT_EQ(s.oneShotCount(), 0);
    EXPECT_FLOAT_EQ(s.time(), 1.0f);
}

TEST_F(AudioSystemTest, GlobalPauseOutlastsASceneLoad) {
    world.RegisterScene("Menu",
                        [this](World& w) { w.CreateObject("Speaker").AddComponent<AudioSource>(music); });
    world.RegisterScene("Gameplay",
                        [this](World& w) { w.CreateObject("Speaker").AddComponent<AudioSource>(music); });
    world.LoadScene("Menu");
    world.Step(kDt);
    audio.SetPaused(true);
    world.LoadScene("Gameplay");
    // The step lets the requested load take place, so the lookup below finds the new scene's
    // speaker.
    world.Step(kDt);
    auto* s = world.FindObject("Speaker")->GetComponent<AudioSource>();
    s->Play();
    Seconds(1);
    EXPECT_TRUE(audio.paused());
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSystemTest, ObserverHearsWhichClipStartsOnWhichSource) {
    std::vector<std::string> heard;
    device.SetStartObserver([&](const VoiceStart& v) {
        heard.push_back(v.clip.name() + " on " + std::string(v.sourceName) + (v.oneShot ? " once" : ""));
    });
    AudioSource& player = Source("Player");
    AudioSource& enemy = Source("Enemy");
    player.PlayOneShot(woosh);
    enemy.Play();
    EXPECT_EQ(heard, (std::vector<std::string>{"Sword Woosh on Player once", "Theme on Enemy"}));
    EXPECT_EQ(device.startedCount(), 2u);
    ASSERT_EQ(device.voices().size(), 2u);
    EXPECT_EQ(device.voices()[0].source, player.id());
}

TEST_F(AudioSystemTest, DestroyedSourceFallsSilentAtTheEndOfTheFrame) {
    AudioSource& s = Source();
    s.Play();
    s.PlayOneShot(woosh);
    world.Destroy(s.gameObject());
    world.Step(kDt);
    EXPECT_TRUE(device.voices().empty());
    Seconds(1);  // and the system no longer visits it
}

TEST_F(AudioSystemTest, SteadyStateFramesAllocateNothing) {
    std::vector<AudioSource*> sources;
    for (const char* name : {"Music", "Player", "Enemy", "UI"}) sources.push_back(&Source(name));
    sources[0]->SetLoop(true);
    sources[0]->Play();
    Seconds(2);  // warm up: every list has grown to its working size
    AllocationCounter counter;
    for (int frame = 0; frame < 200; ++frame) {
        // Starts at 1 to leave the music source out. The others fire again once they fall silent,
        // so voices keep starting and ending while allocations are counted.
        for (size_t i = 1; i < sources.size(); ++i)
            if (!sources[i]->isPlaying()) sources[i]->PlayOneShot(woosh);
        if (frame % 50 == 0) sources[0]->Play();
        // Steps 100 to 119 run under the global pause; the sources count as playing meanwhile, so
        // no new one-shot starts until it lifts.
        if (frame == 100) audio.SetPaused(true);
        if (frame == 120) audio.SetPaused(false);
        world.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(counter.count(), 0);
    AllocationCounter probe;
    world.CreateObject("Probe");
    EXPECT_GT(probe.count(), 0) << "the counter sees allocations";
}

}  // namespace
}  // namespace dh::testing
