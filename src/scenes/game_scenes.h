#pragma once
// The game's scenes in build order: 0 "QX_SplashScreen", 1 "Menu", 2 "Gameplay".

namespace dh {

class World;

inline constexpr const char* kSplashSceneName = "QX_SplashScreen";
inline constexpr const char* kMenuSceneName = "Menu";
inline constexpr const char* kGameplaySceneName = "Gameplay";

void RegisterGameScenes(World& world);

}  // namespace dh
