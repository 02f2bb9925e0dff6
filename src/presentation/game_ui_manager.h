#pragma once
// The battle screen's controller: shows the level number, the wave counter and the coins earned
// so far; holds the attack and kick buttons and the health and stamina bars the player character
// wires itself to; pauses and resumes the game; and 2 s of game time after the battle ends shows
// the victory or defeat panel, whose buttons retry, go back to the menu or move on.
//
// Panels: in battle only gameplayPanel shows (pausePanel over it while paused); after the end of
// the battle gameplayPanel gives way to the victory or defeat panel and the end-panel coin text.
// Retry, next level and every OnLevelLoad return to the in-battle state.
//
// Nothing of a running battle goes on unseen: whatever covers it (the app leaving the foreground
// or losing focus, a timed splash, a full-screen ad, or any of these during the menu's loading
// screen, see PendingPause) pauses it as the pause button does, and it stays paused until the
// player resumes. Once the battle has ended a cover changes nothing.

#include <cstdint>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/single_instance.h"

namespace dh {

class Button;
class Player;
class ProgressBar;
class TextLabel;

class GameUIManager : public Component, public SingleInstance<GameUIManager> {
  public:
    // Seconds of game time between the end of a battle and its end panel.
    static constexpr float kEndPanelDelay = 2;

    // Scene data.
    Ref<Button> attackButton;  // the player character adds its own click listeners
    Ref<Button> kickButton;
    Ref<ProgressBar> healthBar;  // taken and updated by the player character
    Ref<ProgressBar> staminaBar;
    ObjectRef gameplayPanel;  // in-battle controls and counters
    ObjectRef pausePanel;
    ObjectRef victoryPanel;
    ObjectRef defeatPanel;
    Ref<TextLabel> levelsText;
    Ref<TextLabel> wavesText;
    Ref<TextLabel> currentCoinsText;   // coins earned in this battle
    Ref<TextLabel> endPanelCoinsText;  // the same, on the end panels

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    // Label writers.
    void UpdateLevelText(int32_t levelIndex);
    void UpdateWavesText(int32_t currentWave, int32_t totalWaves);
    void UpdateCoins(int32_t totalCoins);
    void SetEndPanelCoinsText(int32_t coinsCount);

    // Bound to the battle screen's controls.
    void PauseGame();
    void ResumeGame();
    // The pause panel is up and the game stands still.
    bool paused() const { return paused_; }
    // Something covers the battle: pauses it unless it is paused already or over.
    void OnBattleCovered();
    void RetryButton();
    void MainMenu();
    void NextLevelButton();

    // Back to the in-battle state (at start and on every OnLevelLoad).
    void Initialize();

    // Defence control, bound to the Defend button's press and release. A defence that begins
    // while the game is slowed down also eases the time scale and the camera's field of view back
    // to normal, one step per physics step.
    void StartDefense();
    void EndDefense();
    Routine IncreaseTimeScale();

  private:
    Player* FindPlayer();
    void Pause(bool click);
    void ListenForCovers();
    void NoteBattleEnded() { battleEnded_ = true; }

    bool paused_ = false;
    bool battleEnded_ = false;

    Ref<Player> player;  // whose defend flag the defence control sets; looked up at start

    void ShowVictoryPanel();
    void ShowDefeatPanel();
    Routine ShowEndPanel(ObjectRef panel, float time);
    void PlayClick();
    void LoadScene(std::string_view name);
};

}  // namespace dh
