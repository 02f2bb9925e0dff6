/*
 * Walks the registered sources, stopping sounding ones that are disabled and advancing the others
 * by unscaled time. Sources register themselves on first use and are held by Ref, so a destroyed
 * one reads as null and is dropped after the walk. walkNeeded_ lets silent frames skip it.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>

#include "platform/core/world.h"

namespace dh {

AudioSystem::AudioSystem() : AudioSystem(std::make_unique<HeadlessAudioBackend>()) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    sources_.reserve(32);
}

AudioSystem& AudioSystem::Of(World& world) {
    if (AudioSystem* system = world.GetSystem<AudioSystem>()) return *system;
    return world.AddSystem<AudioSystem>();
}

void AudioSystem::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    backend_->SetAllPaused(paused);
}

void AudioSystem::Register(AudioSource& source) {
    sources_.emplace_back(&source);
    walkNeeded_ = true;
}

void AudioSystem::AfterUpdate(World& world) {
    const float dt = world.time().unscaledDeltaTime();
    const auto frame = world.time().frameCount();
    // Sources added and voices started during the pass set it again.
    if (!walkNeeded_) return;
    walkNeeded_ = false;
    bool anyGone = false, anySounding = false;
    // Index loop: a backend or observer is outside code and may create sources.
    for (size_t i = 0; i < sources_.size(); ++i) {
        AudioSource* source = sources_[i].Get();
        if (!source) {
            anyGone = true;
            continue;
        }
        if (!source->sounding()) continue;
        if (!source->isActiveAndEnabled())
            source->Stop();
        else if (!paused_)
            source->Advance(dt, frame);
        anySounding = anySounding || source->sounding();
    }
    // A paused source still counts as sounding, so the walk goes on each frame and can stop it if
    // it gets disabled.
    walkNeeded_ = walkNeeded_ || anySounding;
    // Erasing inside the loop would shift later sources under the index.
    if (anyGone) std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
}

}  // namespace dh
