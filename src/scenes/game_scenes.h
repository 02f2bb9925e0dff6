#pragma once
// The game's scenes in build order: 0 "QX_SplashScreen", 1 "Menu", 2 "Gameplay".

#include <string_view>
#include "battle/scene_names.h"

namespace dh {

class World;

void RegisterGameScenes(World& world);

// Whether the game has a scene of this name (asked of a world that builds nothing, so a command
// line can be refused before any file is touched).
bool IsGameSceneName(std::string_view name);

}  // namespace dh
