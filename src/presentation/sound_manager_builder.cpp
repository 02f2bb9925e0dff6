/*
 * Assembles a ready-to-start sound manager: a root object, a child object for each audio source,
 * and the content copied from the loaded lists. The scene kind only decides which music track is
 * used. The lookup tables are left to the manager's own Start, which builds them from the lists
 * set here.
 */
#include "presentation/sound_manager_builder.h"

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "presentation/sound_lists.h"
#include "presentation/sound_manager.h"

namespace dh {

SoundManager& BuildSoundManager(World& world, const SoundLists& lists, SceneMusic music) {
    World::CreationBatch batch(world);
    SceneObject& root = world.CreateObject("Sound Manager");
    SoundManager& manager = root.AddComponent<SoundManager>();
    auto source = [&](const char* name) -> AudioSource& {
        return world.CreateObject(name, &root).AddComponent<AudioSource>();
    };
    manager.playerSource = &source("Player Sounds");
    manager.enemySource = &source("Enemy Sounds");

    const MusicTrack& track = music == SceneMusic::Menu ? lists.menuMusic : lists.battleMusic;
    AudioSource& musicSource = source("Music");
    musicSource.SetClip(track.clip);
    musicSource.SetLoop(track.loop);
    musicSource.SetVolume(track.volume);
    manager.mainSource = &musicSource;
    // SetVolumes multiplies this by the player's setting and overwrites the source's volume. A
    // track at 0.5 with the setting at 80 plays at 0.4; without this line the base would stay 1
    // and it would play at 0.8.
    manager.musicBaseVolume = track.volume;

    manager.uiSource = &source("UI Sounds");
    manager.playerSoundsList = lists.playerSoundsList;
    manager.enemySoundsList = lists.enemySoundsList;
    manager.uiSoundsList = lists.uiSoundsList;
    return manager;
}

}  // namespace dh
