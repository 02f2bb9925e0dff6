// The battle screen: one screen canvas with the in-battle controls and counters, the pause panel
// and the two end panels, and the on-screen joystick on a canvas of its own (its raycaster is the
// switch GameStateManager turns touches on the stick with). Laid out for a 1920 x 1080 landscape
// screen; the canvases match the screen's height.
//
// The three panels put their buttons in the same two places (the panel's own action on the left,
// "Main Menu" on the right), so a thumb, or a script, finds them in the same spot on every panel.

#include <string>

#include "battle/game_state_manager.h"
#include "economy/coin_manager.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/pointer_trigger.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "presentation/game_ui_manager.h"
#include "presentation/progress_bar.h"
#include "scenes/gameplay_parts.h"
#include "scenes/ui_widgets.h"

namespace dh {

namespace {

constexpr Vec2 kReferenceResolution{1920, 1080};
// Above the joystick's canvas, so an open panel also keeps touches off the stick.
constexpr int kBattleCanvasOrder = 1;
constexpr int kJoystickCanvasOrder = 0;

using namespace widgets;

constexpr Color kPanelShade{0, 0, 0, 0.65f};
constexpr Color kHealthColour = Color::FromBytes(200, 40, 40, 255);
constexpr Color kStaminaColour = Color::FromBytes(230, 190, 40, 255);
constexpr Color kCoinColour = Color::FromBytes(240, 200, 60, 255);

// The panels' two button places.
constexpr Vec2 kPanelButtonSize{380, 130};
constexpr Vec2 kPanelActionPlace{-230, -160};
constexpr Vec2 kPanelMainMenuPlace{230, -160};

ProgressBar& MakeBar(World& world, SceneObject& parent, std::string name, Vec2 position, Vec2 size,
                     Color colour) {
    SceneObject& o = Element(world, parent, std::move(name), kTopLeft, position, size);
    Fill(o, kBarBack).raycastTarget = false;
    Image& fill = Fill(Stretched(world, o, "Fill"), colour);
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.raycastTarget = false;
    ProgressBar& bar = o.AddComponent<ProgressBar>();
    bar.bar = &fill;
    return bar;
}

// A full-screen shaded panel (it keeps touches off what lies below) with a title.
SceneObject& MakePanel(World& world, SceneObject& canvas, std::string name, std::string title) {
    SceneObject& panel = Stretched(world, canvas, std::move(name));
    Fill(panel, kPanelShade);
    Label(world, panel, "Title", kCentre, {0, 140}, {1000, 160}, std::move(title), 110);
    return panel;
}

void BuildGameplayPanel(World& world, SceneObject& canvas, GameUIManager& ui) {
    SceneObject& panel = Stretched(world, canvas, "Gameplay Panel");  // no picture: touches pass to the stick
    ui.gameplayPanel = ObjectRef(&panel);

    MakeButton(world, panel, "Pause Button", kTopLeft, {40, -40}, {120, 120}, "II", 60)
        .onClick.AddListener(&ui, &GameUIManager::PauseGame);
    ui.healthBar = &MakeBar(world, panel, "Health Bar", {200, -50}, {560, 44}, kHealthColour);
    ui.staminaBar = &MakeBar(world, panel, "Stamina Bar", {200, -112}, {460, 32}, kStaminaColour);

    ui.levelsText = &Label(world, panel, "Level Text", kTop, {0, -30}, {600, 80}, "", 64);
    ui.wavesText = &Label(world, panel, "Waves Text", kTop, {0, -110}, {600, 64}, "", 48);

    SceneObject& coins = Element(world, panel, "Coins", kTopRight, {-40, -40}, {300, 100});
    Fill(Element(world, coins, "Coin Icon", {0, 0.5f}, {0, 0}, {80, 80}), kCoinColour).raycastTarget = false;
    ui.currentCoinsText =
        &Label(world, coins, "Coins Text", {1, 0.5f}, {0, 0}, {200, 100}, "0", 64, TextAlignment::Right);

    ui.attackButton =
        &MakeButton(world, panel, "Attack Button", kBottomRight, {-60, 60}, {280, 280}, "Attack");
    ui.kickButton = &MakeButton(world, panel, "Kick Button", kBottomRight, {-380, 60}, {200, 200}, "Kick");
    SceneObject& defence = Element(world, panel, "Defence Button", kBottomRight, {-100, 380}, {200, 200});
    Fill(defence, kButtonColour);
    TextLabel& defenceLabel = Stretched(world, defence, "Label").AddComponent<TextLabel>();
    defenceLabel.text = "Defend";
    defenceLabel.fontSize = 48;
    defenceLabel.raycastTarget = false;
    // The shield is up while the button is held: press and release go to the defence control.
    PointerTrigger& hold = defence.AddComponent<PointerTrigger>();
    hold.onPointerDown.AddListener(&ui, &GameUIManager::StartDefense);
    hold.onPointerUp.AddListener(&ui, &GameUIManager::EndDefense);
}

// A panel's two buttons: its own action on the left, "Main Menu" on the right.
void AddPanelButtons(World& world, SceneObject& panel, GameUIManager& ui, const char* actionName,
                     const char* actionText, void (GameUIManager::*action)()) {
    MakeButton(world, panel, actionName, kCentre, kPanelActionPlace, kPanelButtonSize, actionText)
        .onClick.AddListener(&ui, action);
    MakeButton(world, panel, "Main Menu Button", kCentre, kPanelMainMenuPlace, kPanelButtonSize, "Main Menu")
        .onClick.AddListener(&ui, &GameUIManager::MainMenu);
}

void BuildPausePanel(World& world, SceneObject& canvas, GameUIManager& ui) {
    SceneObject& panel = MakePanel(world, canvas, "Pause Panel", "Paused");
    ui.pausePanel = ObjectRef(&panel);
    AddPanelButtons(world, panel, ui, "Resume Button", "Resume", &GameUIManager::ResumeGame);
    panel.SetActive(false);
}

void BuildEndPanels(World& world, SceneObject& canvas, GameUIManager& ui) {
    SceneObject& victory = MakePanel(world, canvas, "Victory Panel", "Victory");
    ui.victoryPanel = ObjectRef(&victory);
    AddPanelButtons(world, victory, ui, "Next Level Button", "Next Level", &GameUIManager::NextLevelButton);

    SceneObject& defeat = MakePanel(world, canvas, "Defeat Panel", "Defeat");
    ui.defeatPanel = ObjectRef(&defeat);
    AddPanelButtons(world, defeat, ui, "Retry Button", "Retry", &GameUIManager::RetryButton);

    // One coin text serves both end panels: made after them, so it shows over either.
    ui.endPanelCoinsText =
        &Label(world, canvas, "End Panel Coins Text", kCentre, {0, 10}, {900, 90}, "Coins Earned: 0", 64);
    victory.SetActive(false);
    defeat.SetActive(false);
    ui.endPanelCoinsText->gameObject().SetActive(false);
}

SceneObject& MakeCanvas(World& world, std::string name, int sortingOrder) {
    SceneObject& o = world.CreateObject(std::move(name));
    Canvas& canvas = o.AddComponent<Canvas>();
    canvas.renderMode = CanvasRenderMode::ScreenSpace;
    canvas.scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas.referenceResolution = kReferenceResolution;
    canvas.matchWidthOrHeight = 1;
    canvas.sortingOrder = sortingOrder;
    o.AddComponent<GraphicRaycaster>();
    return o;
}

void BuildJoystick(World& world) {
    SceneObject& canvas = MakeCanvas(world, "Joystick Canvas", kJoystickCanvasOrder);
    SceneObject& stick = Element(world, canvas, "Joystick", kBottomLeft, {120, 100}, {360, 360});
    Fill(stick, Color{1, 1, 1, 0.25f});
    Joystick& joystick = stick.AddComponent<Joystick>();
    joystick.mode = JoystickMode::Fixed;
    joystick.background = stick.GetComponent<RectTransform>();
    SceneObject& handle = Element(world, stick, "Handle", kCentre, {0, 0}, {160, 160});
    Fill(handle, Color{1, 1, 1, 0.6f}).raycastTarget = false;
    joystick.handle = handle.GetComponent<RectTransform>();

    if (GameStateManager* state = world.FindObjectOfType<GameStateManager>())
        state->joystickRaycaster = canvas.GetComponent<GraphicRaycaster>();
}

}  // namespace

void BuildBattleHud(World& world) {
    BuildJoystick(world);

    SceneObject& canvas = MakeCanvas(world, "Battle Canvas", kBattleCanvasOrder);
    GameUIManager& ui = canvas.AddComponent<GameUIManager>();
    // The screen's coin counter starts from "0" in every battle scene, and so does the count it shows.
    canvas.AddComponent<BattleCoinCountReset>();
    BuildGameplayPanel(world, canvas, ui);
    BuildPausePanel(world, canvas, ui);
    BuildEndPanels(world, canvas, ui);
}

}  // namespace dh
