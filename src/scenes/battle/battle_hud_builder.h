#pragma once
// The battle screen. Also wires GameStateManager::joystickRaycaster to the joystick canvas's
// GraphicRaycaster (the GameStateManager exists when this runs).

namespace dh {

class World;

void BuildBattleHud(World& world);

}  // namespace dh
