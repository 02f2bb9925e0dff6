/*
 * Keeps clips by name, refusing a second clip under a used name.
 */
#include "platform/audio/audio_clip_library.h"

#include <stdexcept>

namespace dh {

const AudioClip& AudioClipLibrary::Add(std::string name, float durationSeconds) {
    if (Contains(name)) throw std::invalid_argument("audio clip \"" + name + "\" is already defined");
    AudioClip clip = AudioClip::Make(name, durationSeconds);
    // The map does not move its entries, so the returned reference outlives later additions.
    return clips_.emplace(std::move(name), std::move(clip)).first->second;
}

AudioClip AudioClipLibrary::Find(std::string_view name) const {
    auto it = clips_.find(name);
    return it != clips_.end() ? it->second : AudioClip{};
}

}  // namespace dh
