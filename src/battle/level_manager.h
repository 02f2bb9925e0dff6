#pragma once
// Runs the level flow of the battle scene: activates the arena of the saved level, spawns the
// player character of the saved skin, dresses the arena for each battle (ground look, torches),
// reports the level start, and after a won battle asks for an interstitial ad and advances the
// saved level. Moving on (PlayNextLevel) reloads the battle scene for the new level.
//
// Saved indices are kept inside the lists they index: a "CurrentLevel" or "PlayerSkin" outside
// them is clamped (and said once in the log), and winning the last level keeps "CurrentLevel" on
// it, so the next battle replays the last level and "Level" stays at the highest index.

#include <string>
#include <string_view>
#include <vector>

#include "battle/level.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene_template.h"
#include "platform/core/single_instance.h"
#include "platform/render/color32.h"
#include "platform/render/mesh_renderer.h"

namespace dh {

inline constexpr std::string_view kCurrentLevelKey = "CurrentLevel";
inline constexpr std::string_view kHighestLevelKey = "Level";

class LevelManager : public Component, public SingleInstance<LevelManager> {
  public:
    // Scene data, in declared order.
    Ref<MeshRenderer> groundRenderer;
    std::vector<std::string> groundTextures;   // texture resource names
    std::vector<Color32> groundTexturesColor;  // index-parallel to groundTextures, at least as long
    SceneTemplate torchTemplate;
    ObjectRef firePlaceholdersParent;         // its direct children mark where a torch may stand
    std::vector<ObjectRef> firePlaceHolders;  // filled by Initialize
    std::vector<SceneTemplate> players;       // by skin index
    ObjectRef playerObject;                   // the player of this battle
    ObjectRef playerStartPos;
    std::vector<Level> levels;  // in level order
    ObjectRef currentLevel;     // the arena being fought
    bool postBattleProcessDone = false;
    // The interface "Click" PlayNextLevel plays; set by the scene's builder, as the sound manager
    // sits in a layer above this one. Empty plays nothing.
    void (*playClick)(World& world) = nullptr;

    void Awake() override;
    void Start() override;

    // The battle's dressing: level-start report, player to the start, ground look, torches. At
    // start and on every OnLevelLoad.
    void Initialize();
    // After a won battle, once per battle: interstitial ad, saved level advanced.
    void PostBattleProcess();
    // The victory panel's next-level button: reloads the battle scene for the advanced level.
    void PlayNextLevel();

    // The level index this battle fights ("CurrentLevel" as brought into range at creation).
    int currentLevelIndex() const { return currentLevelIndex_; }

  private:
    void SpawnPlayer();
    void DressGround(int index);
    void PlaceTorches();

    int currentLevelIndex_ = 0;
};

}  // namespace dh
