/*
 * Plays named sounds on request and keeps music and character sources in step with the battle's
 * events. Start reads the saved settings, starts the music if allowed, subscribes to the hub and
 * builds the name tables. After that, play requests pass through audioEnabled, which pausing and
 * resuming flip, and use the effects volume set last.
 */
#include "presentation/sound_manager.h"

#include <algorithm>

#include "battle/event_manager.h"
#include "platform/core/world.h"
#include "platform/prefs/key_value_store.h"
#include "presentation/game_settings.h"

namespace dh {

void SoundManager::Awake() {
    RegisterInstance(this);
}

void SoundManager::Start() {
    // A missing key reads as 0, so sound stays off until the setting has been saved as 1 or a
    // resume switches it on.
    audioEnabled = world().prefs().GetInt(kMusicKey, 0) == 1;
    const GameSettings settings = GameSettings::Load(world().prefs());
    // Comes before StartMusic so that the track begins at the player's volume, not at its own full
    // one.
    SetVolumes(settings.musicVolume, settings.effectsVolume);
    if (audioEnabled) StartMusic();

    // A scene without the hub (a test, a tool) simply has no battle to follow.
    if (EventManager* hub = EventManager::Instance(world())) {
        hub->OnBattleLost.AddListener(this, &SoundManager::StopCharacterSources);
        hub->OnBattleWon.AddListener(this, &SoundManager::StopCharacterSources);
        hub->OnGamePaused.AddListener(this, &SoundManager::OnGamePaused);
        hub->OnGameResumed.AddListener(this, &SoundManager::OnGameResumed);
    }

    FillTable(playerSounds, playerSoundsList);
    FillTable(enemySounds, enemySoundsList);
    FillTable(uiSounds, uiSoundsList);
}

// Clearing first lets a table be rebuilt from a changed list without keeping old names.
void SoundManager::FillTable(SoundTable& table, const std::vector<SoundProperties>& list) {
    table.clear();
    for (const SoundProperties& entry : list) table.emplace(entry.name, entry.sound);
}

void SoundManager::PlayPlayerSound(std::string_view name) {
    PlayWhenQuiet(playerSource.Get(), playerSounds, name);
}

void SoundManager::PlayEnemySound(std::string_view name) {
    PlayWhenQuiet(enemySource.Get(), enemySounds, name);
}

// The busy check comes before the lookup, so a request is dropped, not queued, whatever its name.
void SoundManager::PlayWhenQuiet(AudioSource* source, const SoundTable& table, std::string_view name) const {
    // A character whose source is gone (or never handed in) is simply silent.
    if (!source || source->isPlaying() || !audioEnabled) return;
    if (auto it = table.find(name); it != table.end()) source->PlayOneShot(it->second, effectsVolume_);
}

void SoundManager::PlayUISound(std::string_view name) {
    AudioSource* source = uiSource.Get();
    if (!source || !audioEnabled) return;
    if (auto it = uiSounds.find(name); it != uiSounds.end()) source->PlayOneShot(it->second, effectsVolume_);
}

void SoundManager::SetVolumes(int musicVolume, int effectsVolume) {
    // Out-of-range settings are pulled to the nearest bound: 130 counts as 100 and gives 1, while
    // 50 gives 0.5.
    effectsVolume_ = static_cast<float>(std::clamp(effectsVolume, 0, 100)) / 100;
    // Scales from the track's own volume each time, so repeated calls do not compound: a base of
    // 0.6 at 50 gives 0.3 however often it is set.
    if (AudioSource* music = mainSource.Get())
        music->SetVolume(musicBaseVolume * static_cast<float>(std::clamp(musicVolume, 0, 100)) / 100);
}

void SoundManager::PauseAllAudio(bool value) {
    audioEnabled = !value;
    AudioSource* music = mainSource.Get();
    AudioSource* player = playerSource.Get();
    AudioSource* enemy = enemySource.Get();
    if (value) {
        if (music) music->Pause();
        if (player) player->Pause();
        if (enemy) enemy->Pause();
        return;
    }
    if (music) {
        // Sound that started switched off never started the music (a pause may have come first);
        // switching it on must.
        if (musicStarted_)
            music->UnPause();
        else
            StartMusic();
    }
    if (player) player->UnPause();
    if (enemy) enemy->UnPause();
}

// The flag is set only when there is a source to play, so a resume after one has been assigned
// still starts the music.
void SoundManager::StartMusic() {
    if (AudioSource* music = mainSource.Get()) {
        music->Play();
        musicStarted_ = true;
    }
}

// Leaves audioEnabled, the music and the interface source as they are, so later requests can still
// sound after the battle has ended.
void SoundManager::StopCharacterSources() {
    if (AudioSource* player = playerSource.Get()) player->Stop();
    if (AudioSource* enemy = enemySource.Get()) enemy->Stop();
}

}  // namespace dh
