#pragma once
// Plays the game's sounds by name from three tables (player, enemy, interface), each through its
// own source, and holds the music source. The player character and every enemy hand in their own
// sources when they start, so character sounds come from where the characters stand.
//
// Requests are served only while audioEnabled: it follows the saved "Music" setting at start, and
// every pause clears it and every resume sets it. A player or enemy request is dropped while its
// source is still sounding (sword swings would otherwise pile up); interface sounds may overlap.
// A name missing from its table plays nothing.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/single_instance.h"
#include "presentation/sound_properties.h"

namespace dh {

// Name to clip; looked up by string_view without allocating.
using SoundTable = std::map<std::string, AudioClip, std::less<>>;

class SoundManager : public Component, public SingleInstance<SoundManager> {
  public:
    static constexpr const char* kMusicKey = "Music";

    // Player-side sounds; the player character replaces it with its own source when it starts.
    Ref<AudioSource> playerSource;
    // Enemy sounds; every enemy replaces it with its own when it starts (the last one wins).
    Ref<AudioSource> enemySource;
    // The music; its clip and looping are scene data.
    Ref<AudioSource> mainSource;
    Ref<AudioSource> uiSource;

    std::vector<SoundProperties> playerSoundsList;
    std::vector<SoundProperties> enemySoundsList;
    std::vector<SoundProperties> uiSoundsList;

    // Built from the lists at start; a name listed twice keeps its first clip (the data loader
    // rejects such lists).
    SoundTable playerSounds;
    SoundTable enemySounds;
    SoundTable uiSounds;

    bool audioEnabled = false;
    // The music track's own volume, before the player's music volume scales it.
    float musicBaseVolume = 1;

    void Awake() override;
    void Start() override;

    void PlayPlayerSound(std::string_view name);
    void PlayEnemySound(std::string_view name);
    void PlayUISound(std::string_view name);

    // true: refuse requests and hold the music and the character sources; false: accept requests
    // again and let them go on (also when "Music" is 0), starting the music if it has not been
    // started in this scene yet. The interface source is left alone. Missing sources are skipped.
    void PauseAllAudio(bool value);
    // The player's volumes, 0 to 100: the music's, and every effect's (player, enemies, interface).
    void SetVolumes(int musicVolume, int effectsVolume);
    float effectsVolume() const { return effectsVolume_; }

  private:
    void StopCharacterSources();
    void OnGamePaused() { PauseAllAudio(true); }
    void OnGameResumed() { PauseAllAudio(false); }
    void PlayWhenQuiet(AudioSource* source, const SoundTable& table, std::string_view name) const;
    static void FillTable(SoundTable& table, const std::vector<SoundProperties>& list);
    void StartMusic();

    // Whether the music was started here; a resume after that only lets it go on, so a track that
    // has played out is not started again.
    bool musicStarted_ = false;
    float effectsVolume_ = 1;
};

}  // namespace dh
