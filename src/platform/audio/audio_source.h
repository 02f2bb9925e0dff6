#pragma once
// A sound emitter on a scene object: its own clip (played from the start, once or looping) and up
// to kMaxOneShots extra sounds laid over it. Playback runs on real time, so a game paused by a time
// scale of 0 still finishes its sounds; only Pause and the listener-wide pause hold them.
//
// isPlaying() is true while the own clip plays or any one-shot still sounds. A paused source counts
// as not playing (so a caller that waits for a quiet source may start a new sound, which then waits
// with the source). The listener-wide pause does not change isPlaying(): a sound started under it
// counts as playing and is heard once the pause lifts.
//
// A source that is disabled or on an inactive object plays nothing: Play and PlayOneShot are
// ignored, isPlaying() is false, and whatever it was playing stops at the next audio update.

#include <array>
#include <cstdint>
#include <utility>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace dh {

class AudioSystem;

class AudioSource : public Component {
  public:
    // When all are in use, a new one-shot cuts off the oldest.
    static constexpr int kMaxOneShots = 8;

    AudioSource() = default;
    explicit AudioSource(AudioClip clip, bool loop = false) : clip_(std::move(clip)), loop_(loop) {}
    ~AudioSource() override;

    void Awake() override;

    const AudioClip& clip() const { return clip_; }
    // A different clip stops the one that is playing (one-shots go on).
    void SetClip(AudioClip clip);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    // A muted source goes on playing (and counts as playing), silently.
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // Plays the own clip from the start (restarting it if it was playing) and lifts a Pause.
    // Nothing happens without a clip.
    void Play();
    // Plays `clip` once over whatever the source is playing; several may overlap. The volume is a
    // factor on the source's volume.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    // Stops the own clip and every one-shot, and lifts a Pause.
    void Stop();
    // Holds the own clip and the one-shots where they are.
    void Pause();
    void UnPause();

    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the own clip; 0 when it is not playing.
    float time() const { return time_; }
    int oneShotCount() const { return oneShotCount_; }

  private:
    friend class AudioSystem;

    struct OneShot {
        VoiceId voice = 0;
        AudioClip clip;
        float volumeScale = 1;
        float time = 0;
        std::int64_t startFrame = 0;
    };

    // Moves playback on by `dt` real seconds. Sounds started in `frame` are not moved: they began
    // at this frame's time.
    void Advance(float dt, std::int64_t frame);
    bool sounding() const { return clipPlaying_ || oneShotCount_ > 0; }
    AudioSystem& System();
    VoiceId StartVoice(const AudioClip& clip, float volume, bool loop, bool oneShot);
    void StopClip();
    void RemoveOneShot(int index);
    float EffectiveVolume(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void PushVolumes();

    AudioSystem* system_ = nullptr;
    AudioClip clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;

    bool clipPlaying_ = false;
    bool paused_ = false;
    float time_ = 0;
    VoiceId clipVoice_ = 0;
    std::int64_t clipStartFrame_ = 0;
    std::array<OneShot, kMaxOneShots> oneShots_{};
    int oneShotCount_ = 0;
};

}  // namespace dh
