#pragma once
// The level flow's part of the battle scene, from battle/gameplay.json: the "Level Manager" with
// every arena ("Level 1", ...), the "Ground" renderer, the "Player Start" marker, the torch
// template and the ground looks. The player templates, one per skin, are the caller's to give
// (PlayerTemplates in scenes/player_builder.h).

namespace dh {

class LevelManager;
class World;

LevelManager& BuildLevelFlow(World& world);

}  // namespace dh
