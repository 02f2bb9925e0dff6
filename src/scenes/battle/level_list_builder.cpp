/*
 * Flattens the campaign's chapters into one list of levels, building an arena for each level and
 * turning the enemy names in its waves into templates. Chapter and level order in the data is the
 * order of the list. An enemy name that matches no kind stops the build with an AssetError.
 */
#include "scenes/battle/level_list_builder.h"

#include <map>
#include <optional>
#include <string>

#include "battle/arena_layout.h"
#include "platform/assets/asset_error.h"
#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "scenes/battle/arena_builder.h"
#include "scenes/battle/enemy_templates.h"

namespace dh {
namespace {

// Remembers each kind's template by name, so a kind used in many waves is looked up once per
// BuildLevelList call. It holds the world by reference and must not outlive it.
class WaveResolver {
  public:
    explicit WaveResolver(World& world) : world_(world) {}

    Wave Resolve(const ChapterData& chapter, const WaveData& data) {
        Wave wave;
        wave.enemyTemplates.reserve(data.enemies.size());
        for (size_t i = 0; i < data.enemies.size(); ++i)
            wave.enemyTemplates.push_back(Find(chapter, data, i));
        return wave;
    }

  private:
    // The index is passed rather than the name so that an error can point at the exact entry: the
    // third enemy is reported as ".enemies[2]" after the wave's path.
    SceneTemplate Find(const ChapterData& chapter, const WaveData& data, size_t i) {
        const std::string& kind = data.enemies[i];
        if (auto it = cache_.find(kind); it != cache_.end()) return it->second;
        std::optional<SceneTemplate> found = FindEnemyTemplate(world_, kind);
        if (!found)
            throw AssetError(chapter.file, data.path + ".enemies[" + std::to_string(i) + "]",
                             "expected an enemy kind that exists (found \"" + kind + "\")");
        // The name is known to be absent here, so emplace inserts it. The caller gets a copy,
        // independent of the cache.
        return cache_.emplace(kind, *found).first->second;
    }

    World& world_;
    std::map<std::string, SceneTemplate, std::less<>> cache_;
};

}  // namespace

std::vector<Level> BuildLevelList(World& world, CampaignData& campaign) {
    AssetLibrary& assets = world.assets();
    WaveResolver resolver(world);
    std::vector<Level> levels;

    for (const std::string& chapterName : campaign.chapters) {
        const ChapterData& chapter = assets.Get<ChapterData>(chapterName);
        for (const LevelData& data : chapter.levels) {
            // Counts across chapters: after a first chapter of three levels, the second opens with
            // "Level 4". This relies on one push per level, at the end of the loop.
            const int number = static_cast<int>(levels.size()) + 1;
            const ArenaLayout& layout = assets.Get<ArenaLayout>(data.arena);
            Level level;
            level.name = data.name;
            level.levelObject =
                ObjectRef(&BuildArena(world, layout, data.arena, "Level " + std::to_string(number)));
            for (const WaveData& wave : data.waves) level.waves.push_back(resolver.Resolve(chapter, wave));
            levels.push_back(std::move(level));
        }
    }
    return levels;
}

}  // namespace dh
