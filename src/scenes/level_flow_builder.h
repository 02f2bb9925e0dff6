#pragma once
// The level flow's part of the battle scene, from battle/gameplay.json: the "Level Manager" with
// every arena ("Level 1", ...), the "Ground" renderer, the "Player Start" marker, the torch
// template, the ground looks and one player template per skin.

namespace dh {

class LevelManager;
class World;

LevelManager& BuildLevelFlow(World& world);

}  // namespace dh
