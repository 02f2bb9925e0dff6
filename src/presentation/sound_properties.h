#pragma once
// One named sound of a sound manager's list: the name the game asks for and the clip it plays.

#include <string>

#include "platform/audio/audio_clip.h"

namespace dh {

struct SoundProperties {
    std::string name;
    AudioClip sound;
};

}  // namespace dh
