#pragma once
// A world with its audio system on the headless backend, two clips, and frames of an exact binary
// length so that timing checks land on clip ends without rounding.

#include <gtest/gtest.h>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/headless_audio_backend.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"

namespace dh::testing {

struct AudioFixture : ::testing::Test {
    static constexpr float kDt = 0.125f;

    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    AudioSystem& audio = AudioSystem::Of(world);
    HeadlessAudioBackend& device = *audio.headless();
    AudioClip music = AudioClip::Make("Theme", 2.0f);
    AudioClip woosh = AudioClip::Make("Sword Woosh", 0.5f);

    AudioSource& Source(const char* name = "Speaker") {
        return world.CreateObject(name).AddComponent<AudioSource>(music);
    }
    // Runs frames of kDt real seconds.
    void Seconds(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kDt)); i < n; ++i) world.Step(kDt);
    }
};

}  // namespace dh::testing
