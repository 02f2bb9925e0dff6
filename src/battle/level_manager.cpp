/*
 * Runs a battle scene's level from setup to the move to the next one. Awake chooses the arena from
 * the saved level index, then Start spawns the player, subscribes to the hub and prepares the
 * ground and torches. A win advances the saved index, and PlayNextLevel reloads the scene so that
 * a new Awake reads it. The saved index is thus what carries progress from one battle to the next.
 */
#include "battle/level_manager.h"

#include <string>

#include "battle/event_manager.h"
#include "battle/level_index.h"
#include "economy/item_type.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/key_value_store.h"
#include "services/qx_ad_manager.h"
#include "services/qx_analytics_manager.h"

namespace dh {

// A torch stands at a fire place when a uniform draw in [0, 1] exceeds this (a 30 % chance).
constexpr float kTorchThreshold = 0.7f;

void LevelManager::Awake() {
    RegisterInstance(this);
    // Every arena is switched off before one is switched on below, so the chosen arena ends up
    // active even if several levels share the same object.
    for (const Level& level : levels)
        if (SceneObject* arena = level.levelObject.Get()) arena->SetActive(false);
    if (levels.empty()) {
        world().log().Error("LevelManager: the scene has no levels; no arena is active");
        return;
    }

    KeyValueStore& prefs = world().prefs();
    const int stored = prefs.GetInt(kCurrentLevelKey);
    const int count = static_cast<int>(levels.size());
    // With 30 levels, a stored 35 becomes 29 and a stored -2 becomes 0. The empty list has already
    // returned above, so the result is a valid index into levels.
    currentLevelIndex_ = ClampIndex(stored, count);
    if (currentLevelIndex_ != stored) {
        // Written back so every reader of the key (waves, level text) fights the same level.
        prefs.SetInt(kCurrentLevelKey, currentLevelIndex_);
        world().log().Warning("Saved \"CurrentLevel\" " + std::to_string(stored) +
                              " names no level (there are " + std::to_string(count) +
                              "); playing level index " + std::to_string(currentLevelIndex_) + " instead");
    }
    currentLevel = levels[static_cast<size_t>(currentLevelIndex_)].levelObject;
    if (SceneObject* arena = currentLevel.Get()) arena->SetActive(true);
}

void LevelManager::Start() {
    // The player must exist before Initialize, which moves playerObject to the start position.
    // Initialize is also called directly below, so the first battle is prepared without waiting
    // for OnLevelLoad, and even when there is no hub.
    SpawnPlayer();
    if (EventManager* hub = EventManager::Instance(world())) {
        hub->OnLevelLoad.AddListener(this, &LevelManager::Initialize);
        hub->OnBattleWon.AddListener(this, &LevelManager::PostBattleProcess);
    }
    Initialize();
}

void LevelManager::SpawnPlayer() {
    if (players.empty()) {
        world().log().Error("LevelManager: the scene has no player characters; no player is spawned");
        return;
    }
    const int stored = world().prefs().GetInt(kChosenSkinKey);
    const int count = static_cast<int>(players.size());
    // Unlike the level index, a corrected skin is only used for this spawn and is not written back
    // to the saved settings.
    const int skin = ClampIndex(stored, count);
    if (skin != stored)
        world().log().Warning("Saved \"PlayerSkin\" " + std::to_string(stored) +
                              " names no player character (there are " + std::to_string(count) +
                              "); playing skin " + std::to_string(skin) + " instead");
    const SceneObject* start = playerStartPos.Get();
    const Vec3 position = start ? start->transform().position() : Vec3::Zero();
    playerObject =
        ObjectRef(&world().Instantiate(players[static_cast<size_t>(skin)], position, Quat::Identity()));
}

void LevelManager::Initialize() {
    if (QXAnalyticsManager* analytics = QXAnalyticsManager::Instance(world()))
        if (const SceneObject* arena = currentLevel.Get()) analytics->SendLevelStartEvent(arena->ToString());

    if (SceneObject* player = playerObject.Get())
        if (const SceneObject* start = playerStartPos.Get())
            player->transform().SetPosition(start->transform().position());

    // The index is drawn even when there are no textures; DressGround returns before using it in
    // that case.
    const int index = world().random().Range(0, static_cast<int>(groundTextures.size()));
    postBattleProcessDone = false;
    DressGround(index);
    PlaceTorches();
}

void LevelManager::DressGround(int index) {
    if (groundTextures.empty()) return;  // nothing to choose from; the ground keeps its look
    MeshRenderer* ground = groundRenderer.Get();
    if (!ground) return;
    const auto i = static_cast<size_t>(index);
    // The tint list may be shorter than the texture list here. The texture is then still applied
    // and the material keeps its previous colour.
    if (i < groundTexturesColor.size())
        ground->material.SetColor(kMainColorProperty, groundTexturesColor[i].ToColor());
    else
        world().log().Error("LevelManager: no tint for ground texture " + std::to_string(index));
    ground->material.SetTexture(kMainTextureProperty, groundTextures[i]);
}

void LevelManager::PlaceTorches() {
    if (const SceneObject* parent = firePlaceholdersParent.Get())
        for (const SceneObject* place : parent->children())
            if (place->IsAlive()) firePlaceHolders.emplace_back(place);
    // Never cleared: the Initialize that OnLevelLoad runs just before a reload lists the places
    // again, and the reload then discards whatever it placed.
    for (const ObjectRef& ref : firePlaceHolders) {
        // The draw comes before the checks on the place and the template, so each listed entry
        // uses one random number whether or not a torch can be placed there.
        const bool lit = world().random().Range(0.0f, 1.0f) > kTorchThreshold;
        const SceneObject* place = ref.Get();
        if (lit && place && torchTemplate)
            world().Instantiate(torchTemplate, place->transform().position(), place->transform().rotation());
    }
}

// The flag lets one win count once: a second OnBattleWon would otherwise skip a level and show
// another ad. Initialize clears it for the next battle.
void LevelManager::PostBattleProcess() {
    if (postBattleProcessDone) return;
    if (QXAdManager* ads = QXAdManager::Instance(world())) ads->ShowInterstitialAd();
    postBattleProcessDone = true;

    KeyValueStore& prefs = world().prefs();
    const int won = prefs.GetInt(kCurrentLevelKey);
    int next = won + 1;
    const int count = static_cast<int>(levels.size());
    // With 30 levels, winning index 4 saves 5, while winning index 29 gives 30, which is brought
    // back to 29.
    if (count > 0 && next >= count) {
        // Past the last level there is none to fight: the next battle replays the last one.
        next = count - 1;
        world().log().Info("The last level (index " + std::to_string(won) +
                           ") was won; the next battle replays it");
    }
    prefs.SetInt(kCurrentLevelKey, next);
    // The highest level only ever rises: replaying level index 2 with 10 recorded saves 3 as the
    // current level and leaves 10 alone.
    if (prefs.GetInt(kHighestLevelKey) < next) prefs.SetInt(kHighestLevelKey, next);
}

void LevelManager::PlayNextLevel() {
    // Time scale belongs to the world, so a paused or slowed battle is set back to normal speed
    // before the reload.
    world().time().SetTimeScale(1);
    if (playClick) playClick(world());
    const std::string& scene = world().activeSceneName();
    if (world().sceneBuildIndex(scene) >= 0)
        world().LoadScene(scene);
    else
        world().log().Error("LevelManager: no active scene to reload");
    // The arenas stay off after this, as Initialize doesn't switch one on; the reloaded scene's
    // Awake does. This code still uses the current scene's objects, so it counts on LoadScene not
    // replacing the scene at once.
    for (const Level& level : levels)
        if (SceneObject* arena = level.levelObject.Get()) arena->SetActive(false);
    if (EventManager* hub = EventManager::Instance(world())) hub->OnLevelLoad.Invoke();
}

}  // namespace dh
