#pragma once
// A backend without a device: it keeps the set of voices that would sound, for tests and the
// simulator's trace. An optional observer hears of every voice that starts.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace dh {

class HeadlessAudioBackend final : public AudioBackend {
  public:
    struct Voice {
        VoiceId id = 0;
        ComponentId source;
        AudioClip clip;
        float volume = 1;
        bool loop = false;
        bool oneShot = false;
        bool paused = false;
    };
    using StartObserver = std::function<void(const VoiceStart&)>;

    HeadlessAudioBackend();

    void SetStartObserver(StartObserver observer) { observer_ = std::move(observer); }

    void StartVoice(const VoiceStart& start) override;
    void StopVoice(VoiceId voice) override;
    void SetVoicePaused(VoiceId voice, bool paused) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void SetVoiceLoop(VoiceId voice, bool loop) override;
    void SetAllPaused(bool paused) override { allPaused_ = paused; }

    // Voices started and not yet stopped, in start order.
    const std::vector<Voice>& voices() const { return voices_; }
    const Voice* Find(VoiceId voice) const;
    bool allPaused() const { return allPaused_; }
    // Voices that would be heard right now: not held, not silent, no listener-wide pause.
    std::size_t AudibleCount() const;
    std::uint64_t startedCount() const { return started_; }

  private:
    Voice* FindMutable(VoiceId voice);

    std::vector<Voice> voices_;
    StartObserver observer_;
    std::uint64_t started_ = 0;
    bool allPaused_ = false;
};

}  // namespace dh
