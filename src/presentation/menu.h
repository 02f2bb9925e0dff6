#pragma once
// The controller of the menu scene: the first-start values of the saved settings, the coin label,
// the levels by chapter with the ones not reached yet locked, starting a battle behind a 3 s
// loading screen, the shop panel sliding in and out, the music switch and the quit question.
//
// The level buttons are set from the saved "Level" when the menu starts and again each time a
// chapter opens, so a panel never shows the buttons' built state.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/single_instance.h"

namespace dh {

class Button;
class ShopPanelSlide;
class TextLabel;

inline constexpr const char* kFirstStartKey = "CheckForFirstTime";
inline constexpr float kLoadingSeconds = 3;
inline constexpr float kShopExitRestoreSeconds = 0.3f;

class Menu : public Component, public SingleInstance<Menu> {
  public:
    // Each level panel's child holding its level buttons; each button has these children and a label.
    static constexpr const char* kButtonsName = "Buttons";
    static constexpr const char* kUnlockedImageName = "Image Unlocked";
    static constexpr const char* kLockedImageName = "Image Locked";
    // Optional children: a mark on levels already won, and one on the next level to play.
    static constexpr const char* kFinishedImageName = "Image Finished";
    static constexpr const char* kNextImageName = "Next Mark";

    Ref<ShopPanelSlide> shopAnim;
    Ref<TextLabel> coinsText;
    ObjectRef loadingScreen;
    std::vector<ObjectRef> levelPanels;  // one per chapter, in chapter order
    ObjectRef MainMenuButtons;           // hidden while the shop is open
    ObjectRef quitButton;                // hidden where the host cannot end the app (a web page)
    bool isMusicMuted = true;
    Ref<Button> muteButton;
    std::string muteSprite;    // picture on muteButton while muted
    std::string unMuteSprite;  // and while not

    void Awake() override;
    void Start() override;
    // Leaving the foreground while the loading screen is up opens the battle paused.
    void OnApplicationPause(bool paused) override;

    void SetCoinsText();
    void StartGame();
    void LoadLevel(int32_t index);
    void OpenChapter(int index);
    void ClosePanel(ObjectRef panel);
    // 0 closes the shop, 1 opens it.
    void ToggleShopPanel(int i);
    void ToggleMusic();
    void QuitGame();
    void ExitGame();
    void SetLevelButtons();
    void ResetSavedProgress();

    bool loading() const { return loading_; }

  private:
    void CheckForFirstTime();
    void ShowMuteState();
    void PlayClick();
    Routine LoadingRoutine();
    Routine RestoreShopDisplay();

    bool loading_ = false;
};

}  // namespace dh
