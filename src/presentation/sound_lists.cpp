/*
 * Turns the sound JSON into clips, named sound lists and music tracks, checking each field as it
 * is read. The clip library is filled first, because sounds and music refer to clips by name and
 * are resolved against it at once. The results hold the clips themselves, so playing a sound later
 * needs no clip name.
 */
#include "presentation/sound_lists.h"

#include <set>
#include <string>
#include <string_view>

#include "platform/assets/json_reader.h"

namespace dh {
namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Reports through the reader it was given, so the message points at the entry being read.
std::string NonEmptyString(const JsonReader& json, std::string_view field) {
    std::string value = json.String(field);
    if (value.empty()) json.Fail(field, "expected a non-empty name (found \"\")");
    return value;
}

// Resolves the "clip" field of a sound or a music object; the clip library must already be
// complete.
AudioClip ClipNamed(const AudioClipLibrary& clips, const JsonReader& json) {
    const std::string name = json.String("clip");
    AudioClip clip = clips.Find(name);
    if (!clip)
        json.Fail("clip", "expected the name of a clip listed in \"clips\" (found " + Quoted(name) + ")");
    return clip;
}

std::vector<SoundProperties> ReadList(const AudioClipLibrary& clips, const JsonReader& json,
                                      std::string_view field) {
    std::vector<SoundProperties> list;
    // Belongs to this one call, so the same sound name may appear in two different lists.
    std::set<std::string, std::less<>> seen;
    for (JsonReader entry : json.Array(field)) {
        entry.OnlyFields({"name", "clip"});
        std::string name = NonEmptyString(entry, "name");
        // The set stores its own copy of the name, which is why the original can still be moved
        // into the list below.
        if (!seen.insert(name).second)
            entry.Fail("name",
                       "expected a name not used before in this list (found " + Quoted(name) + " again)");
        list.push_back({std::move(name), ClipNamed(clips, entry)});
    }
    return list;
}

MusicTrack ReadMusic(const AudioClipLibrary& clips, const JsonReader& json) {
    json.OnlyFields({"clip", "loop", "volume"});
    return {ClipNamed(clips, json), json.Bool("loop"), json.FloatInRange("volume", 0, 1)};
}

}  // namespace

SoundLists SoundLists::FromJson(const JsonReader& json) {
    json.OnlyFields({"clips", "playerSounds", "enemySounds", "uiSounds", "menuMusic", "battleMusic"});
    SoundLists lists;
    for (JsonReader clip : json.Array("clips")) {
        clip.OnlyFields({"name", "duration"});
        std::string name = NonEmptyString(clip, "name");
        // Checked before Add, while the name is still intact for the message; Add takes it by
        // move.
        if (lists.clips.Contains(name))
            clip.Fail("name", "expected a clip name not used before (found " + Quoted(name) + " again)");
        lists.clips.Add(std::move(name), clip.FloatInRange("duration", 0.01f, 3600.0f));
    }
    // From here on lists.clips must be complete: a sound naming a clip that is not yet added would
    // be refused.
    lists.playerSoundsList = ReadList(lists.clips, json, "playerSounds");
    lists.enemySoundsList = ReadList(lists.clips, json, "enemySounds");
    lists.uiSoundsList = ReadList(lists.clips, json, "uiSounds");
    lists.menuMusic = ReadMusic(lists.clips, json.Object("menuMusic"));
    lists.battleMusic = ReadMusic(lists.clips, json.Object("battleMusic"));
    return lists;
}

}  // namespace dh
