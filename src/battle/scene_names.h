#pragma once
// The game's scenes in build order: 0 "QX_SplashScreen", 1 "Menu", 2 "Gameplay". Game code loads
// scenes by these names; the builders that make them register under them (scenes/game_scenes.h).

namespace dh {

inline constexpr const char* kSplashSceneName = "QX_SplashScreen";
inline constexpr const char* kMenuSceneName = "Menu";
inline constexpr const char* kGameplaySceneName = "Gameplay";

}  // namespace dh
