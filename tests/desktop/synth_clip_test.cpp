// The sounds made from clip names: each of the game's clips gets its own kind of sound, of the
// clip's length, audible, and starting and ending without a click; the battle's happenings each
// get a sound of their own.

#ifdef DUELHALL_HAVE_OPENAL

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/openal/synth_clip.h"

namespace dh {
namespace {

TEST(SynthClip, EachClipOfTheSoundListsSoundsLikeItsName) {
    struct Case {
        const char* clip;
        float seconds;
        SynthVoice voice;
        float expectSeconds;
    };
    for (const Case& c :
         {Case{"sword_woosh", 0.35f, SynthVoice::Swoosh, 0.35f},
          Case{"sword_stab", 0.45f, SynthVoice::Stab, 0.45f},
          Case{"shield_hit", 0.4f, SynthVoice::Clang, 0.4f}, Case{"click", 0.08f, SynthVoice::Click, 0.08f},
          Case{"blade_landed", 0.35f, SynthVoice::Flesh, 0.35f},
          Case{"kick_thud", 0.28f, SynthVoice::Kick, 0.28f},
          Case{"killing_blow", 0.9f, SynthVoice::Kill, 0.9f},
          Case{"hurt_impact", 0.45f, SynthVoice::Hurt, 0.45f},
          Case{"battle_theme", 128, SynthVoice::Music, 8},  // one phrase, looped
          Case{"something_else", 0.2f, SynthVoice::Blip, 0.2f},
          Case{"sword_woosh", 1e9f, SynthVoice::Swoosh, 3}}) {
        SCOPED_TRACE(c.clip);
        EXPECT_EQ(SynthVoiceForName(c.clip), c.voice);
        const auto samples = SynthesizeClip(c.clip, c.seconds);
        EXPECT_NEAR(static_cast<float>(samples.size()) / kSynthSampleRate, c.expectSeconds, 0.001f);
        int peak = 0;
        for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 3000) << "audible";
        EXPECT_LT(std::abs(static_cast<int>(samples.front())), 200);
        EXPECT_LT(std::abs(static_cast<int>(samples.back())), 200);
        EXPECT_EQ(samples, SynthesizeClip(c.clip, c.seconds)) << "the same every run";
    }
}

// A landed blow, a blocked one, a kick, a kill and a blow taken each sound like themselves.
TEST(SynthClip, TheBattlesFiveHappeningsHaveFiveDifferentSounds) {
    std::ifstream in(DUELHALL_SOURCE_DIR "/assets/sounds/sound_lists.json");
    const auto lists = nlohmann::json::parse(in);
    auto clipOf = [&](const char* list, const char* sound) {
        for (const auto& entry : lists[list])
            if (entry["name"] == sound) return entry["clip"].get<std::string>();
        ADD_FAILURE() << list << " has no \"" << sound << "\"";
        return std::string();
    };
    const std::set<SynthVoice> voices{SynthVoiceForName(clipOf("enemySounds", "Sword Stab")),
                                      SynthVoiceForName(clipOf("enemySounds", "Shield Hit")),
                                      SynthVoiceForName(clipOf("enemySounds", "Kick Hit")),
                                      SynthVoiceForName(clipOf("enemySounds", "Killing Blow")),
                                      SynthVoiceForName(clipOf("playerSounds", "Sword Stab"))};
    EXPECT_EQ(voices.size(), 5u);
    EXPECT_EQ(clipOf("playerSounds", "Shield Hit"), clipOf("enemySounds", "Shield Hit")) << "one block sound";
}

}  // namespace
}  // namespace dh

#endif
