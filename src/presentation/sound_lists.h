#pragma once
// The sound content of a scene's sound manager: the clips with their lengths, the three named
// sound lists and the music of each scene. One file serves the menu and the battle.
//
//   sounds/sound_lists.json
//   {"clips": [{"name": "sword_woosh", "duration": 0.35}, ...],
//    "playerSounds": [{"name": "Sword Woosh", "clip": "sword_woosh"}, ...],
//    "enemySounds": [...], "uiSounds": [{"name": "Click", "clip": "click"}],
//    "menuMusic": {"clip": "menu_theme", "loop": true, "volume": 0.6},
//    "battleMusic": {"clip": "battle_theme", "loop": true, "volume": 0.5}}
//
// Clip names are unique, sound names are unique within each list, and every sound and music
// names a listed clip; anything else stops the load naming the file and field.

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_clip_library.h"
#include "presentation/sound_properties.h"

namespace dh {

class JsonReader;

struct MusicTrack {
    AudioClip clip;
    bool loop = true;
    float volume = 1;
};

struct SoundLists {
    AudioClipLibrary clips;
    std::vector<SoundProperties> playerSoundsList;
    std::vector<SoundProperties> enemySoundsList;
    std::vector<SoundProperties> uiSoundsList;
    MusicTrack menuMusic;
    MusicTrack battleMusic;

    static SoundLists FromJson(const JsonReader& json);
};

inline constexpr const char* kSoundListsResource = "sounds/sound_lists";

}  // namespace dh
