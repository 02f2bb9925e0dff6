#pragma once
// The game's scenes in build order: 0 "QX_SplashScreen", 1 "Menu", 2 "Gameplay".

#include <string_view>

namespace dh {

class World;

inline constexpr const char* kSplashSceneName = "QX_SplashScreen";
inline constexpr const char* kMenuSceneName = "Menu";
inline constexpr const char* kGameplaySceneName = "Gameplay";

void RegisterGameScenes(World& world);

// Whether the game has a scene of this name (asked of a world that builds nothing, so a command
// line can be refused before any file is touched).
bool IsGameSceneName(std::string_view name);

}  // namespace dh
