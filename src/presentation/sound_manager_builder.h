#pragma once
// The sound manager object of a scene: the manager with its four sources on child objects
// ("Player Sounds", "Enemy Sounds", "Music", "UI Sounds") and its lists and music from the sound
// content. Build it after the game event hub, which it listens to when it starts.
//
//   BuildSoundManager(world, world.assets().Get<SoundLists>(kSoundListsResource), SceneMusic::Battle);

namespace dh {

class SoundManager;
struct SoundLists;
class World;

enum class SceneMusic { Menu, Battle };

SoundManager& BuildSoundManager(World& world, const SoundLists& lists, SceneMusic music);

}  // namespace dh
