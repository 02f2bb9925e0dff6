/*
 * Moves the player's settings between the key-value store, a plain struct and the running scene.
 * Load and Save both bring numbers into range, so code that gets its settings through Load sees
 * sound values whatever was stored. Applying without a settings argument loads the saved ones and
 * passes them to the overload that does the work, which can also be given unsaved values. The hit
 * pulse and the reduced-motion check read the store at each call, so they follow what is saved and
 * not a preview.
 */
#include "presentation/game_settings.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/input/haptics.h"
#include "platform/prefs/key_value_store.h"
#include "presentation/battle_hud_settings.h"
#include "presentation/sound_manager.h"

namespace dh {

namespace {

constexpr int kTakenPulseMs = 60;
constexpr int kLandedPulseMs = 25;

// The fallback goes through the clamp as well, so it has to lie within min and max to come back
// unchanged.
int32_t Read(const KeyValueStore& prefs, const char* key, int32_t fallback, int32_t min, int32_t max) {
    return std::clamp(prefs.GetInt(key, fallback), min, max);
}

}  // namespace

GameSettings GameSettings::Load(const KeyValueStore& prefs) {
    GameSettings s;
    s.musicVolume = Read(prefs, kMusicVolumeKey, 100, 0, 100);
    s.effectsVolume = Read(prefs, kEffectsVolumeKey, 100, 0, 100);
    s.vibration = prefs.GetInt(kVibrationKey, 1) != 0;
    s.stickSize = Read(prefs, kStickSizeKey, 100, kMinStickSize, kMaxStickSize);
    s.stickOpacity = Read(prefs, kStickOpacityKey, 60, kMinStickOpacity, kMaxStickOpacity);
    s.leftHanded = prefs.GetInt(kLeftHandedKey) != 0;
    s.reducedMotion = prefs.GetInt(kReducedMotionKey) != 0;
    const int32_t scale = prefs.GetInt(kRenderScaleKey, 0);
    // Zero and below mean automatic and must skip the clamp, which would turn them into 50. A
    // stored 30 becomes 50, and 300 becomes 200.
    s.renderScale = scale <= 0 ? 0 : std::clamp(scale, kMinRenderScale, kMaxRenderScale);
    return s;
}

void GameSettings::Save(KeyValueStore& prefs) const {
    prefs.SetInt(kMusicVolumeKey, std::clamp(musicVolume, 0, 100));
    prefs.SetInt(kEffectsVolumeKey, std::clamp(effectsVolume, 0, 100));
    prefs.SetInt(kVibrationKey, vibration ? 1 : 0);
    prefs.SetInt(kStickSizeKey, std::clamp(stickSize, kMinStickSize, kMaxStickSize));
    prefs.SetInt(kStickOpacityKey, std::clamp(stickOpacity, kMinStickOpacity, kMaxStickOpacity));
    prefs.SetInt(kLeftHandedKey, leftHanded ? 1 : 0);
    prefs.SetInt(kReducedMotionKey, reducedMotion ? 1 : 0);
    prefs.SetInt(kRenderScaleKey,
                 renderScale <= 0 ? 0 : std::clamp(renderScale, kMinRenderScale, kMaxRenderScale));
}

bool ReducedMotion(const KeyValueStore& prefs) {
    return prefs.GetInt(kReducedMotionKey) != 0;
}

void ApplyGameSettings(World& world) {
    ApplyGameSettings(world, GameSettings::Load(world.prefs()));
}

void ApplyGameSettings(World& world, const GameSettings& settings) {
    if (SoundManager* sound = SoundManager::Instance(world))
        sound->SetVolumes(settings.musicVolume, settings.effectsVolume);
    for (BattleHudSettings* hud : world.FindObjectsOfType<BattleHudSettings>()) hud->Apply(settings);
}

void PulseForHit(World& world, bool taken) {
    // The fallback of 1 matches Load, so a player who never touched the switch gets pulses.
    if (world.prefs().GetInt(kVibrationKey, 1) == 0) return;
    Haptics::Of(world).Pulse(taken ? kTakenPulseMs : kLandedPulseMs);
}

}  // namespace dh
