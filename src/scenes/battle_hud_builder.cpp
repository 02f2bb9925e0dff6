// The battle screen: one screen canvas with the in-battle controls and counters, the pause panel
// and the two end panels, and the on-screen joystick on a canvas of its own (its raycaster is the
// switch GameStateManager turns touches on the stick with). The canvases match their short side
// (scenes/ui_widgets.h), and one layout serves a phone held either way:
//
// - top row: Pause at the left corner with the health and stamina bars beside it; the coins at the
//   right corner with the level and wave texts under them;
// - bottom-right, for the right thumb: Attack in the corner, Kick to its left, Defend above it;
// - the left 42% of the screen below the top row catches the stick: a press anywhere there brings
//   the stick's base under the thumb (it rests at the bottom-left), clear of every button on
//   screens down to 1080 units wide.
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

// Above the joystick's canvas, so an open panel also keeps touches off the stick.
constexpr int kBattleCanvasOrder = 1;
constexpr int kJoystickCanvasOrder = 0;

using namespace widgets;

constexpr Color kPanelShade{0, 0, 0, 0.65f};
constexpr Color kHealthColour = Color::FromBytes(200, 40, 40, 255);
constexpr Color kStaminaColour = Color::FromBytes(230, 190, 40, 255);
constexpr Color kCoinColour = Color::FromBytes(240, 200, 60, 255);

// The panels' two button places.
constexpr Vec2 kPanelButtonSize{380, kMinTap};
constexpr Vec2 kPanelActionPlace{-230, -170};
constexpr Vec2 kPanelMainMenuPlace{230, -170};

// The thumb buttons, from the bottom-right corner.
constexpr Vec2 kAttackPlace{-80, 64}, kAttackSize{280, 280};
constexpr Vec2 kKickPlace{-400, 64}, kKickSize{200, 200};
constexpr Vec2 kDefencePlace{-120, 384}, kDefenceSize{200, 200};
// The stick: its capture area's share of the screen's width and the top row it keeps clear of;
// its base and knob; a dead zone of a tenth of the travel so a resting thumb's tremor stays still.
constexpr float kStickAreaWidth = 0.42f;
constexpr float kTopRowHeight = 230;
constexpr Vec2 kStickRestingPlace{96, 96};
constexpr float kStickBase = 320, kStickKnob = 140;
constexpr float kStickDeadZone = 0.1f;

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

    MakeButton(world, panel, "Pause Button", kTopLeft, {kEdgeMargin, -kEdgeMargin}, {kMinTap, kMinTap}, "II",
               60)
        .onClick.AddListener(&ui, &GameUIManager::PauseGame);
    ui.healthBar = &MakeBar(world, panel, "Health Bar", {240, -60}, {470, 44}, kHealthColour);
    ui.staminaBar = &MakeBar(world, panel, "Stamina Bar", {240, -122}, {390, 32}, kStaminaColour);

    ui.levelsText = &Label(world, panel, "Level Text", kTopRight, {-kEdgeMargin, -152}, {400, 72}, "", 60,
                           TextAlignment::Right);
    ui.wavesText = &Label(world, panel, "Waves Text", kTopRight, {-kEdgeMargin, -224}, {400, 56}, "", 44,
                          TextAlignment::Right);

    SceneObject& coins = Element(world, panel, "Coins", kTopRight, {-kEdgeMargin, -kEdgeMargin}, {300, 100});
    Fill(Element(world, coins, "Coin Icon", {0, 0.5f}, {0, 0}, {80, 80}), kCoinColour).raycastTarget = false;
    ui.currentCoinsText =
        &Label(world, coins, "Coins Text", {1, 0.5f}, {0, 0}, {200, 100}, "0", 64, TextAlignment::Right);

    ui.attackButton =
        &MakeButton(world, panel, "Attack Button", kBottomRight, kAttackPlace, kAttackSize, "Attack");
    ui.kickButton = &MakeButton(world, panel, "Kick Button", kBottomRight, kKickPlace, kKickSize, "Kick");
    SceneObject& defence = Element(world, panel, "Defence Button", kBottomRight, kDefencePlace, kDefenceSize);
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
    return MakeScreenCanvas(world, std::move(name), sortingOrder).gameObject();
}

// "Joystick" is the capture area (a clear picture, so touches land on it), "Background" the drawn
// base inside it, "Handle" the knob.
void BuildJoystick(World& world) {
    SceneObject& canvas = MakeCanvas(world, "Joystick Canvas", kJoystickCanvasOrder);
    SceneObject& area = world.CreateObject("Joystick", &canvas);
    RectTransform& areaRect = area.AddComponent<RectTransform>();
    areaRect.SetAnchors({0, 0}, {kStickAreaWidth, 1});
    areaRect.pivot = {0, 0};
    areaRect.sizeDelta = {0, -kTopRowHeight};
    Fill(area, Color{1, 1, 1, 0});
    SceneObject& base =
        Element(world, area, "Background", kBottomLeft, kStickRestingPlace, {kStickBase, kStickBase});
    Fill(base, Color{1, 1, 1, 0.25f}).raycastTarget = false;
    SceneObject& handle = Element(world, base, "Handle", kCentre, {0, 0}, {kStickKnob, kStickKnob});
    Fill(handle, Color{1, 1, 1, 0.6f}).raycastTarget = false;

    Joystick& joystick = area.AddComponent<Joystick>();
    joystick.mode = JoystickMode::Floating;
    joystick.deadZone = kStickDeadZone;
    joystick.background = base.GetComponent<RectTransform>();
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
