#pragma once
// The game's clips by name. Filled once (by hand in tests, from data assets in the game); lookups
// hand out the shared clip, so every source playing "Click" plays the same clip.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace dh {

class AudioClipLibrary {
  public:
    // Throws std::invalid_argument when the name is already taken (a name means one sound) or the
    // length is invalid.
    const AudioClip& Add(std::string name, float durationSeconds);
    // The clip with this name, or no clip.
    AudioClip Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return clips_.find(name) != clips_.end(); }
    std::size_t size() const { return clips_.size(); }

  private:
    std::map<std::string, AudioClip, std::less<>> clips_;
};

}  // namespace dh
