/*
 * Turns play, pause and volume calls into backend voices and keeps time for them itself.
 * StartVoice takes an id from the AudioSystem and hands the backend a VoiceStart; clipVoice_ and
 * oneShots_ keep the ids so later calls reach the same voices. Advance, called from
 * AudioSystem::AfterUpdate, adds up time and stops what has run its length. One paused_ flag
 * covers the own clip and the one-shots together.
 */
#include "platform/audio/audio_source.h"

#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace dh {

AudioSource::~AudioSource() {
    // The world frees components before its systems, so the system is still there.
    if (!system_) return;
    if (clipVoice_) system_->backend().StopVoice(clipVoice_);
    for (int i = 0; i < oneShotCount_; ++i) system_->backend().StopVoice(oneShots_[i].voice);
}

void AudioSource::Awake() {
    System();
}

// Finds the system and registers the source in one step, so the source is listed once however
// often this is called. A source played before its Awake gets here through StartVoice.
AudioSystem& AudioSource::System() {
    if (!system_) {
        system_ = &AudioSystem::Of(world());
        system_->Register(*this);
    }
    return *system_;
}

void AudioSource::SetClip(AudioClip clip) {
    if (clip == clip_) return;
    StopClip();
    clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (clipVoice_) System().backend().SetVoiceLoop(clipVoice_, loop);
}

void AudioSource::SetVolume(float volume) {
    // NaN fails both comparisons and would slip through the clamp, so it is turned into silence
    // first.
    volume_ = std::isnan(volume) ? 0.0f : (volume < 0 ? 0.0f : (volume > 1 ? 1.0f : volume));
    PushVolumes();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    PushVolumes();
}

void AudioSource::PushVolumes() {
    if (!system_) return;  // nothing has started yet
    AudioBackend& backend = system_->backend();
    if (clipVoice_) backend.SetVoiceVolume(clipVoice_, EffectiveVolume(1));
    for (int i = 0; i < oneShotCount_; ++i)
        backend.SetVoiceVolume(oneShots_[i].voice, EffectiveVolume(oneShots_[i].volumeScale));
}

VoiceId AudioSource::StartVoice(const AudioClip& clip, float volume, bool loop, bool oneShot) {
    AudioSystem& system = System();
    VoiceStart start;
    start.voice = system.NewVoice();
    start.source = id();
    start.sourceName = gameObject().name();
    start.clip = clip;
    start.volume = volume;
    start.loop = loop;
    start.oneShot = oneShot;
    start.paused = paused_;
    system.backend().StartVoice(start);
    return start.voice;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || !clip_) return;
    // The old voice must stop before UnPause, which would otherwise resume it in the backend.
    // UnPause in turn must come before StartVoice, which copies paused_ into the new voice.
    StopClip();
    UnPause();
    clipVoice_ = StartVoice(clip_, EffectiveVolume(1), loop_, false);
    clipPlaying_ = true;
    clipStartFrame_ = world().time().frameCount();
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!isActiveAndEnabled() || !clip) return;
    // Slot 0 holds the oldest one-shot, so a ninth sound drops it and takes index 7.
    if (oneShotCount_ == kMaxOneShots) RemoveOneShot(0);
    if (!(volumeScale > 0)) volumeScale = 0;  // also NaN
    OneShot& shot = oneShots_[static_cast<size_t>(oneShotCount_++)];
    shot.clip = clip;
    shot.volumeScale = volumeScale;
    shot.time = 0;
    shot.startFrame = world().time().frameCount();
    shot.voice = StartVoice(clip, EffectiveVolume(volumeScale), false, true);
}

void AudioSource::Stop() {
    StopClip();
    while (oneShotCount_ > 0) RemoveOneShot(oneShotCount_ - 1);
    paused_ = false;
}

void AudioSource::Pause() {
    if (paused_) return;
    paused_ = true;
    // Without a system no voice exists yet, so the flag is enough: StartVoice passes it on.
    if (!system_) return;
    if (clipVoice_) system_->backend().SetVoicePaused(clipVoice_, true);
    for (int i = 0; i < oneShotCount_; ++i) system_->backend().SetVoicePaused(oneShots_[i].voice, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (!system_) return;
    if (clipVoice_) system_->backend().SetVoicePaused(clipVoice_, false);
    for (int i = 0; i < oneShotCount_; ++i) system_->backend().SetVoicePaused(oneShots_[i].voice, false);
}

bool AudioSource::isPlaying() const {
    return sounding() && !paused_ && isActiveAndEnabled();
}

void AudioSource::StopClip() {
    if (clipVoice_) System().backend().StopVoice(clipVoice_);
    clipVoice_ = 0;
    clipPlaying_ = false;
    time_ = 0;
}

void AudioSource::RemoveOneShot(int index) {
    System().backend().StopVoice(oneShots_[static_cast<size_t>(index)].voice);
    // Shift down to keep start order: the oldest is always first.
    for (int i = index; i + 1 < oneShotCount_; ++i)
        oneShots_[static_cast<size_t>(i)] = std::move(oneShots_[static_cast<size_t>(i) + 1]);
    // Clearing the vacated slot releases its clip handle.
    oneShots_[static_cast<size_t>(--oneShotCount_)] = OneShot{};
}

void AudioSource::Advance(float dt, std::int64_t frame) {
    if (paused_) return;
    if (clipPlaying_ && clipStartFrame_ != frame) {
        time_ += dt;
        float length = clip_.duration();
        // A loop keeps its overshoot: at length 2, a time of 2.3 becomes 0.3. Zero length is
        // handled apart because fmod by zero gives NaN.
        if (time_ >= length) {
            if (!loop_)
                StopClip();
            else
                time_ = length > 0 ? std::fmod(time_, length) : 0.0f;
        }
    }
    // The index moves on only when the one-shot stays: removal shifts the next one into slot i,
    // and that one still needs its turn in this pass.
    for (int i = 0; i < oneShotCount_;) {
        OneShot& shot = oneShots_[static_cast<size_t>(i)];
        if (shot.startFrame != frame) shot.time += dt;
        if (shot.startFrame != frame && shot.time >= shot.clip.duration())
            RemoveOneShot(i);
        else
            ++i;
    }
}

}  // namespace dh
