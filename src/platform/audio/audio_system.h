#pragma once
// The world's audio: moves every source's playback on by the real frame time (after the frame
// steps), holds the listener-wide pause, and owns the backend that makes sounds heard. Without a
// backend given it uses the headless one.
//
// The pause is one switch for the whole run: it belongs to the world, so it outlasts scene loads.
//
// To play through a device, add the system with that backend before anything uses audio:
//   world.AddSystem<AudioSystem>(std::make_unique<SomeDeviceBackend>());

#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/headless_audio_backend.h"
#include "platform/core/ref.h"
#include "platform/core/world_system.h"

namespace dh {

class World;

class AudioSystem final : public WorldSystem {
  public:
    AudioSystem();
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);

    // The world's audio system, added (with the headless backend) on first use.
    static AudioSystem& Of(World& world);

    // While on, no source advances and nothing is heard.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    AudioBackend& backend() { return *backend_; }
    // The backend when it is the headless one, else null.
    HeadlessAudioBackend* headless() { return dynamic_cast<HeadlessAudioBackend*>(backend_.get()); }

    void AfterUpdate(World& world) override;

  private:
    friend class AudioSource;
    void Register(AudioSource& source);
    // Each voice a source starts: it sounds from now on, so the next pass walks the sources.
    VoiceId NewVoice() {
        walkNeeded_ = true;
        return nextVoice_++;
    }

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Ref<AudioSource>> sources_;
    VoiceId nextVoice_ = 1;
    bool paused_ = false;
    // Whether a source may sound, or one was added, since the last pass over them: otherwise a
    // pass would find none to move on or stop, and the silent frames of a battle skip it.
    bool walkNeeded_ = true;
};

}  // namespace dh
