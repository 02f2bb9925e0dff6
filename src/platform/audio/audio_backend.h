#pragma once
// What the audio model asks of a sound output. The model (sources and their timing) decides what
// plays and for how long; a backend only makes it heard. Every voice is one clip playing once or
// looping: a source's own clip or one of its one-shots. A backend never reports back, so timing is
// the same with or without a sound device.

#include <cstdint>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/core/ids.h"

namespace dh {

// 0 is never a voice.
using VoiceId = std::uint32_t;

struct VoiceStart {
    VoiceId voice = 0;
    ComponentId source;           // the AudioSource that plays it
    std::string_view sourceName;  // that source's object name; valid during the call only
    AudioClip clip;
    float volume = 1;   // already includes the source's volume and mute
    bool loop = false;  // only a source's own clip loops
    bool oneShot = false;
    bool paused = false;  // starts held, because its source is paused
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void StartVoice(const VoiceStart& start) = 0;
    // The model says when a clip has run out, so this also comes for voices the device has already
    // finished on its own; treat unknown voices as done.
    virtual void StopVoice(VoiceId voice) = 0;
    virtual void SetVoicePaused(VoiceId voice, bool paused) = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
    virtual void SetVoiceLoop(VoiceId voice, bool loop) = 0;
    // The listener-wide pause: nothing is heard while it is on; voices keep their place.
    virtual void SetAllPaused(bool paused) = 0;
};

}  // namespace dh
