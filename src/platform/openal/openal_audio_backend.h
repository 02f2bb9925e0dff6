#pragma once
// Plays the audio model's voices through OpenAL on the default device, with clips synthesised
// from their names on first use (synth_clip.h). Without a device it stays silent and says so once
// in the log; the model's timing is the same either way. Voices beyond the source pool are
// dropped (the quietest moments of a crowded battle lose a swoosh, nothing else).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace dh {

class Log;

class OpenAlAudioBackend final : public AudioBackend {
  public:
    explicit OpenAlAudioBackend(Log& log);
    ~OpenAlAudioBackend() override;

    bool hasDevice() const { return context_ != nullptr; }

    void StartVoice(const VoiceStart& start) override;
    void StopVoice(VoiceId voice) override;
    void SetVoicePaused(VoiceId voice, bool paused) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void SetVoiceLoop(VoiceId voice, bool loop) override;
    void SetAllPaused(bool paused) override;

  private:
    static constexpr size_t kSources = 24;
    struct Slot {
        unsigned source = 0;
        VoiceId voice = 0;
        float volume = 1;
        bool paused = false;
    };
    struct Buffer {
        std::string clip;
        unsigned buffer;
    };
    Slot* Find(VoiceId voice);
    unsigned BufferFor(const std::string& clip, float seconds);

    void* device_ = nullptr;
    void* context_ = nullptr;
    std::array<Slot, kSources> slots_{};
    std::vector<Buffer> buffers_;
    bool allPaused_ = false;
};

}  // namespace dh
