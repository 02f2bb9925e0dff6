/*
 * Stands in for a device with a list of voices: StartVoice appends, StopVoice erases, and the
 * setters change the entry found by id. No voice leaves by itself, so one that has run its length
 * stays until StopVoice. An unknown id changes nothing.
 */
#include "platform/audio/headless_audio_backend.h"

#include <algorithm>

namespace dh {

// Enough for a busy battle; beyond it the list grows once and then stays.
HeadlessAudioBackend::HeadlessAudioBackend() {
    voices_.reserve(32);
}

void HeadlessAudioBackend::StartVoice(const VoiceStart& start) {
    voices_.push_back(
        {start.voice, start.source, start.clip, start.volume, start.loop, start.oneShot, start.paused});
    ++started_;
    // The observer runs last, so voices() and startedCount() already include the new voice.
    if (observer_) observer_(start);
}

void HeadlessAudioBackend::StopVoice(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void HeadlessAudioBackend::SetVoicePaused(VoiceId voice, bool paused) {
    if (Voice* v = FindMutable(voice)) v->paused = paused;
}

void HeadlessAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    if (Voice* v = FindMutable(voice)) v->volume = volume;
}

void HeadlessAudioBackend::SetVoiceLoop(VoiceId voice, bool loop) {
    if (Voice* v = FindMutable(voice)) v->loop = loop;
}

// The pointer leads into voices_, so a later start or stop may invalidate it.
const HeadlessAudioBackend::Voice* HeadlessAudioBackend::Find(VoiceId voice) const {
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    return it != voices_.end() ? &*it : nullptr;
}

HeadlessAudioBackend::Voice* HeadlessAudioBackend::FindMutable(VoiceId voice) {
    return const_cast<Voice*>(Find(voice));
}

// With three voices, one held and one at volume 0, the count is 1.
std::size_t HeadlessAudioBackend::AudibleCount() const {
    if (allPaused_) return 0;
    return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(),
                                                  [](const Voice& v) { return !v.paused && v.volume > 0; }));
}

}  // namespace dh
