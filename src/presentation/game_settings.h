#pragma once
// The player's settings, saved under their own keys and applied at once wherever they matter:
//   "MusicVolume", "EffectsVolume"  0 to 100 (absent: 100), scaling the music and every effect;
//   "Vibration"      1 = pulse the phone on hits taken and landed (absent: on);
//   "StickSize"      the joystick's size in percent, 60 to 140 (absent: 100);
//   "StickOpacity"   the joystick's opacity in percent, 20 to 100 (absent: 60);
//   "LeftHanded"     1 = the stick on the right and the buttons on the left;
//   "ReducedMotion"  1 = no screen shake, hit flash or hit-stop;
//   "RenderScale"    the browser's drawing pixels per CSS pixel in percent, 50 to 200 (absent or
//                    0: chosen from the frame times).
// The "Music" switch keeps its own meaning: off mutes everything, whatever the volumes say.
// Stored values outside their range are read as the nearest end.

#include <cstdint>

namespace dh {

class KeyValueStore;
class World;

inline constexpr const char* kMusicVolumeKey = "MusicVolume";
inline constexpr const char* kEffectsVolumeKey = "EffectsVolume";
inline constexpr const char* kVibrationKey = "Vibration";
inline constexpr const char* kStickSizeKey = "StickSize";
inline constexpr const char* kStickOpacityKey = "StickOpacity";
inline constexpr const char* kLeftHandedKey = "LeftHanded";
inline constexpr const char* kReducedMotionKey = "ReducedMotion";
inline constexpr const char* kRenderScaleKey = "RenderScale";

struct GameSettings {
    static constexpr int32_t kMinStickSize = 60, kMaxStickSize = 140;
    static constexpr int32_t kMinStickOpacity = 20, kMaxStickOpacity = 100;
    static constexpr int32_t kMinRenderScale = 50, kMaxRenderScale = 200;  // 0: automatic

    int32_t musicVolume = 100;
    int32_t effectsVolume = 100;
    bool vibration = true;
    int32_t stickSize = 100;
    int32_t stickOpacity = 60;
    bool leftHanded = false;
    bool reducedMotion = false;
    int32_t renderScale = 0;

    static GameSettings Load(const KeyValueStore& prefs);
    // Writes every key (each within its range).
    void Save(KeyValueStore& prefs) const;
};

// Whether hits should move the camera and freeze the fighters ("ReducedMotion" off).
bool ReducedMotion(const KeyValueStore& prefs);

// Puts the saved settings to work in the world's current scene: the sound manager's volumes and,
// in a battle, the stick's size, opacity and side and the thumb buttons' side.
void ApplyGameSettings(World& world);
// The same for settings not saved yet (a slider still under the finger).
void ApplyGameSettings(World& world, const GameSettings& settings);

// A short vibration for a hit, when "Vibration" is on and the device can vibrate.
void PulseForHit(World& world, bool taken);

}  // namespace dh
