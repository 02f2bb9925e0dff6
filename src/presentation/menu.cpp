/*
 * Runs the menu from saved settings: button handlers play a click, then change the settings, the
 * panels or the audio. Awake settles the music state; Start then fills in missing settings before
 * the coin label and level buttons read them. StartGame and LoadLevel both lead to LoadingRoutine,
 * and its loading_ flag blocks a second load and decides whether a pause is noted for the coming
 * battle. The chosen level is handed over through the saved settings.
 */
#include "presentation/menu.h"

#include <utility>

#include "battle/level_manager.h"
#include "economy/coin_manager.h"
#include "economy/item_type.h"
#include "economy/shop_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/prefs/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "presentation/dialog.h"
#include "presentation/menu_shop_slide.h"
#include "presentation/pending_pause.h"
#include "presentation/sound_manager.h"
#include "scenes/game_scenes.h"
#include "services/qx_ad_manager.h"
#include "services/qx_event_manager.h"

namespace dh {

namespace {

constexpr Color kUnlockedLabel{1, 1, 1, 1};
constexpr Color kLockedLabel{0.5f, 0.5f, 0.5f, 1};

// An unset or expired reference is skipped, so a scene may leave these objects out.
void Show(const ObjectRef& object, bool shown) {
    if (SceneObject* o = object.Get()) o->SetActive(shown);
}

void ShowChild(const SceneObject& parent, const char* name, bool shown) {
    if (SceneObject* child = parent.Find(name)) child->SetActive(shown);
}

}  // namespace

void Menu::Awake() {
    RegisterInstance(this);
    // The saved value has the opposite sense to the field: 0 is muted. ToggleMusic writes it the
    // same way round.
    isMusicMuted = world().prefs().GetInt(SoundManager::kMusicKey) == 0;
    AudioSystem::Of(world()).SetPaused(isMusicMuted);
    ShowMuteState();
}

void Menu::Start() {
    CheckForFirstTime();
    SetCoinsText();
    SetLevelButtons();
    if (!InputSystem::Of(world()).quitAvailable()) Show(quitButton, false);
    // A cover during the loading screen is kept for the battle it hides.
    if (QXEventManager* services = QXEventManager::Instance())
        services->ShowSplashScreenForInterval.AddListener(this, [this](float) { OnApplicationPause(true); });
    // A full-screen ad counts as leaving the foreground, and like any pause it matters only while
    // loading_ is set.
    if (QXAdManager* ads = QXAdManager::Instance())
        ads->fullScreenAdShown.AddListener(this, [this] { OnApplicationPause(true); });
}

// Coming back does not withdraw the note, so a short absence during loading still counts.
void Menu::OnApplicationPause(bool paused) {
    if (paused && loading_) PendingPause::Of(world()).Note();
}

void Menu::CheckForFirstTime() {
    KeyValueStore& prefs = world().prefs();
    if (prefs.HasKey(kFirstStartKey)) return;
    // Only what is missing: a save may hold progress without the marker (a battle played before
    // the menu ever ran, a marker lost), and a first start must not wipe it.
    for (std::string_view key : {kHighestLevelKey, kCurrentLevelKey, kCoinsKey, kChosenSkinKey})
        if (!prefs.HasKey(key)) prefs.SetInt(key, 0);
    // Last, so an interrupted first start writes them all again next time.
    prefs.SetInt(kFirstStartKey, 0);
}

// The label holds a copy of the saved count; call this again after the coins change.
void Menu::SetCoinsText() {
    if (TextLabel* label = coinsText.Get()) label->SetText(std::to_string(world().prefs().GetInt(kCoinsKey)));
}

// Leaves the saved current level as it is, unlike LoadLevel.
void Menu::StartGame() {
    PlayClick();
    if (!loading_) StartRoutine(LoadingRoutine());
}

void Menu::LoadLevel(int32_t index) {
    PlayClick();
    if (loading_) return;  // the first choice is the one being loaded
    // Saved before the routine starts, so the choice is in place when the gameplay scene loads.
    world().prefs().SetInt(kCurrentLevelKey, index);
    StartRoutine(LoadingRoutine());
}

Routine Menu::LoadingRoutine() {
    // Nothing here sets this back to false; it holds until the scene load replaces the menu.
    loading_ = true;
    Show(loadingScreen, true);
    co_await WaitForSeconds{kLoadingSeconds};
    world().LoadScene(kGameplaySceneName);
}

// Hiding every panel first keeps at most one open; an index out of range leaves them all closed.
void Menu::OpenChapter(int index) {
    PlayClick();
    for (const ObjectRef& panel : levelPanels) Show(panel, false);
    SetLevelButtons();
    if (index >= 0 && static_cast<size_t>(index) < levelPanels.size()) Show(levelPanels[static_cast<size_t>(index)], true);
}

void Menu::ClosePanel(ObjectRef panel) {
    PlayClick();
    Show(panel, false);
}

// Level numbers are not stored on the buttons: n runs on from 1 across all panels, so the order of
// panels and children decides them. With a saved 2, buttons 1 and 2 are finished, 3 is open and
// marked next, and 4 onwards are locked.
void Menu::SetLevelButtons() {
    const int32_t reached = world().prefs().GetInt(kHighestLevelKey);
    int32_t n = 1;
    for (const ObjectRef& panelRef : levelPanels) {
        const SceneObject* panel = panelRef.Get();
        const SceneObject* buttons = panel ? panel->Find(kButtonsName) : nullptr;
        // A panel skipped here uses up no numbers, so the next one continues the count.
        if (!buttons) continue;
        for (SceneObject* levelButton : buttons->children()) {
            // Widened so that a "Level" at the top of its range still opens every button.
            const bool unlocked = static_cast<int64_t>(n) <= static_cast<int64_t>(reached) + 1;
            if (Button* button = levelButton->GetComponent<Button>()) button->interactable = unlocked;
            ShowChild(*levelButton, kUnlockedImageName, unlocked);
            ShowChild(*levelButton, kLockedImageName, !unlocked);
            // Won levels lie below the highest reached; the one just past them is the next to play.
            ShowChild(*levelButton, kFinishedImageName,
                      static_cast<int64_t>(n) <= static_cast<int64_t>(reached));
            ShowChild(*levelButton, kNextImageName,
                      static_cast<int64_t>(n) == static_cast<int64_t>(reached) + 1);
            if (TextLabel* label = levelButton->GetComponentInChildren<TextLabel>(true))
                label->color = unlocked ? kUnlockedLabel : kLockedLabel;
            // Counts every child, even one without a Button, so an extra child would shift all
            // later levels.
            ++n;
        }
    }
}

// Changes the settings only: coins stay, and the buttons keep their look until SetLevelButtons
// runs again.
void Menu::ResetSavedProgress() {
    world().prefs().SetInt(kHighestLevelKey, 0);
    world().prefs().SetInt(kCurrentLevelKey, 0);
}

// Any value other than 0 or 1 just plays the click.
void Menu::ToggleShopPanel(int i) {
    PlayClick();
    if (i == 0) {
        Show(MainMenuButtons, true);
        if (ShopPanelSlide* slide = shopAnim.Get()) slide->Play(ShopPanelSlide::kSlideOut);
        if (QXAdManager* ads = QXAdManager::Instance()) ads->ShowBannerAdWhenAvailable();
        StartRoutine(RestoreShopDisplay());
    } else if (i == 1) {
        if (ShopPanelSlide* slide = shopAnim.Get()) slide->Play(ShopPanelSlide::kSlideIn);
        if (QXAdManager* ads = QXAdManager::Instance()) ads->HideBannerAd();
        Show(MainMenuButtons, false);
    }
}

Routine Menu::RestoreShopDisplay() {
    co_await WaitForSeconds{kShopExitRestoreSeconds};
    if (ShopManager* shop = ShopManager::Instance()) shop->SetPlayerSkinOnShopExit();
}

void Menu::ToggleMusic() {
    PlayClick();
    // Flipped first, since the audio, the picture and the saved value below all follow the new
    // state.
    isMusicMuted = !isMusicMuted;
    AudioSystem::Of(world()).SetPaused(isMusicMuted);
    ShowMuteState();
    if (SoundManager* sound = SoundManager::Instance()) sound->PauseAllAudio(isMusicMuted);
    world().prefs().SetInt(SoundManager::kMusicKey, isMusicMuted ? 0 : 1);
}

void Menu::ShowMuteState() {
    if (Button* button = muteButton.Get())
        if (Image* image = button->gameObject().GetComponent<Image>()) image->sprite = isMusicMuted ? muteSprite : unMuteSprite;
}

void Menu::QuitGame() {
    PlayClick();
    if (Dialog* dialog = Dialog::Instance())
        dialog->ShowDialog("Exit", "Are you sure you want to exit the game?", [self = Ref<Menu>(this)] {
                               // The Ref makes an answer given after this menu is gone do nothing.
                               if (Menu* menu = self.Get()) menu->ExitGame();
                           }, {});
}

void Menu::ExitGame() {
    PlayClick();
    world().Quit();
}

void Menu::PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayUISound("Click");
}

}  // namespace dh
