#pragma once
// The levels as designers write them: a campaign lists chapter files in order; a chapter lists its
// levels, each with the arena layout it is fought in and its waves of named enemy kinds. The scene
// builder turns them into the level manager's `levels`.
//
//   levels/campaign.json   {"chapters": ["levels/chapter1", "levels/chapter2", ...]}
//   levels/chapter1.json   {"chapter": "The Courtyard",
//                           "levels": [{"name": "Level 1", "arena": "arenas/courtyard",
//                                       "waves": [{"enemies": ["Grunt", "Grunt"]}, ...]}, ...]}
//
// Level numbers run on across chapters in campaign order. A level with no waves is won at once; a
// wave must name at least one enemy (one with none could never end).

#include <string>
#include <vector>

namespace dh {

class JsonReader;

struct WaveData {
    std::vector<std::string> enemies;  // enemy kind names, spawned together
    std::string path;                  // where it is written, e.g. "levels[3].waves[1]"
};

struct LevelData {
    std::string name;
    std::string arena;  // arena layout resource, e.g. "arenas/courtyard"
    std::vector<WaveData> waves;
    std::string path;  // "levels[3]"
};

struct ChapterData {
    std::string file;  // the chapter's file, for messages
    std::string chapter;
    std::vector<LevelData> levels;

    static ChapterData FromJson(const JsonReader& json);
};

struct CampaignData {
    std::vector<std::string> chapters;  // chapter resource names, in play order

    static CampaignData FromJson(const JsonReader& json);
};

inline constexpr const char* kCampaignResource = "levels/campaign";

}  // namespace dh
