/*
 * Runs the battle screen's panels, labels and buttons. Awake subscribes to the battle's events,
 * Start brings up the in-battle state and then listens for covers, and the end of a battle starts
 * a routine that swaps the panels after a delay. Pausing sets the world's time scale to 0, and
 * resume, retry and the menu button each set it back to 1. Panels and labels are reached through
 * references that may be empty, in which case the write is skipped.
 */
#include "presentation/game_ui_manager.h"

#include <string>

#include "battle/event_manager.h"
#include "battle/level_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "player/player.h"
#include "presentation/sound_manager.h"
#include "scenes/game_scenes.h"

namespace dh {

namespace {

void Show(ObjectRef object, bool visible) {
    if (SceneObject* o = object.Get()) o->SetActive(visible);
}

template <class T>
void ShowObjectOf(const Ref<T>& component, bool visible) {
    // Switches the whole object the component sits on, not the component alone.
    if (T* c = component.Get()) c->gameObject().SetActive(visible);
}

void Write(const Ref<TextLabel>& label, const std::string& text) {
    if (TextLabel* l = label.Get()) l->SetText(text);
}

}  // namespace

void GameUIManager::Awake() {
    RegisterInstance(this);
    // At creation, not start: the wave manager starts first and wins a level without waves in its
    // own start, and that win must still bring up the victory panel.
    if (EventManager* hub = EventManager::Instance()) {
        hub->OnLevelLoad.AddListener(this, &GameUIManager::Initialize);
        // The flag is set by the event itself and not after the panel's delay, so a cover that
        // comes up during that delay no longer pauses the game.
        hub->OnBattleWon.AddListener(this, &GameUIManager::NoteBattleEnded);
        hub->OnBattleLost.AddListener(this, &GameUIManager::NoteBattleEnded);
        hub->OnBattleWon.AddListener(this, &GameUIManager::ShowVictoryPanel);
        hub->OnBattleLost.AddListener(this, &GameUIManager::ShowDefeatPanel);
    }
}

void GameUIManager::Start() {
    Initialize();
    player = FindPlayer();
    // Comes last because it can pause at once, when something covered the loading screen. The
    // panels are in their in-battle state by then, and the pause panel goes on top of them.
    ListenForCovers();
}

void GameUIManager::Initialize() {
    battleEnded_ = false;
    Show(victoryPanel, false);
    Show(defeatPanel, false);
    ShowObjectOf(endPanelCoinsText, false);
    Show(gameplayPanel, true);
    // The stored level counts from 0 and the label from 1, so a stored 0 reads "Level 1". A
    // negative level hides the kick button.
    const int32_t level = world().prefs().GetInt(kCurrentLevelKey);
    UpdateLevelText(level + 1);
    ShowObjectOf(kickButton, level >= 0);
}

void GameUIManager::UpdateLevelText(int32_t levelIndex) {
    Write(levelsText, "Level " + std::to_string(levelIndex));
}

void GameUIManager::UpdateWavesText(int32_t currentWave, int32_t totalWaves) {
    Write(wavesText, "Wave: " + std::to_string(currentWave) + "/" + std::to_string(totalWaves));
}

void GameUIManager::UpdateCoins(int32_t totalCoins) {
    Write(currentCoinsText, std::to_string(totalCoins));
}

void GameUIManager::SetEndPanelCoinsText(int32_t coinsCount) {
    Write(endPanelCoinsText, "Coins Earned: " + std::to_string(coinsCount));
}

void GameUIManager::ShowVictoryPanel() {
    StartRoutine(ShowEndPanel(victoryPanel, kEndPanelDelay));
}

void GameUIManager::ShowDefeatPanel() {
    StartRoutine(ShowEndPanel(defeatPanel, kEndPanelDelay));
}

// Both parameters are taken by value because the coroutine outlives the call that started it; a
// reference could dangle by the time the wait ends.
Routine GameUIManager::ShowEndPanel(ObjectRef panel, float time) {
    co_await WaitForSeconds{time};
    Show(gameplayPanel, false);
    Show(panel, true);
    ShowObjectOf(endPanelCoinsText, true);
}

void GameUIManager::PauseGame() {
    Pause(true);
}

// A click is played when the player pressed the button, and left out when a cover caused the
// pause. The event goes out before the time scale drops to 0.
void GameUIManager::Pause(bool click) {
    paused_ = true;
    if (EventManager* hub = EventManager::Instance()) hub->OnGamePaused.Invoke();
    Show(pausePanel, true);
    if (click) PlayClick();
    world().time().SetTimeScale(0);
}

void GameUIManager::ResumeGame() {
    paused_ = false;
    // Time runs again before OnGameResumed goes out, so listeners start from a moving game.
    world().time().SetTimeScale(1);
    Show(pausePanel, false);
    PlayClick();
    if (EventManager* hub = EventManager::Instance()) hub->OnGameResumed.Invoke();
}

void GameUIManager::RetryButton() {
    paused_ = false;
    world().time().SetTimeScale(1);
    Show(gameplayPanel, true);
    Show(defeatPanel, false);
    PlayClick();
    LoadScene(world().activeSceneName());
}

void GameUIManager::MainMenu() {
    // Retry and this button can be pressed from a paused game, so the flag and the time scale are
    // put back before the load; otherwise the pause's 0 would still be set when the next scene is
    // asked for.
    paused_ = false;
    world().time().SetTimeScale(1);
    PlayClick();
    LoadScene(kMenuSceneName);
}

void GameUIManager::NextLevelButton() {
    Show(gameplayPanel, true);
    Show(victoryPanel, false);
    PlayClick();
    if (LevelManager* levels = LevelManager::Instance()) levels->PlayNextLevel();
}

void GameUIManager::PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayUISound("Click");
}

void GameUIManager::LoadScene(std::string_view name) {
    // A button must not take the game down: an unregistered name is said in the log instead.
    if (world().sceneBuildIndex(name) < 0) {
        world().log().Error("GameUIManager: no scene named \"" + std::string(name) + "\" to load");
        return;
    }
    world().LoadScene(name);
}

}  // namespace dh
