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
#include "presentation/battle_hud_settings.h"
#include "presentation/game_ui_manager.h"
#include "presentation/progress_bar.h"
#include "presentation/settings_panel.h"
#include "scenes/control_names.h"
#include "scenes/gameplay_parts.h"
#include "scenes/settings_panel_builder.h"
#include "scenes/ui_widgets.h"

namespace dh {

namespace {

// Above the joystick's canvas, so an open panel also keeps touches off the stick.
constexpr int kBattleCanvasOrder = 1;
constexpr int kJoystickCanvasOrder = 0;

using namespace widgets;

constexpr Color kHealthColour = Color::FromBytes(214, 52, 52, 255);
constexpr Color kStaminaColour = Color::FromBytes(236, 196, 48, 255);

// The panels' two button places.
constexpr Vec2 kPanelButtonSize{420, kMinTap};
constexpr Vec2 kPanelActionPlace{-240, -200};
constexpr Vec2 kPanelMainMenuPlace{240, -200};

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
constexpr Vec2 kPanelWindowSize{1000, 760};
constexpr Vec2 kPanelSettingsPlace{kPanelWindowSize.x / 2 - 30 - kMinTap / 2,
                                   kPanelWindowSize.y / 2 - 30 - kMinTap / 2};
// Over the battle screen and the tutorial.
constexpr int kSettingsCanvasOrder = 3;
constexpr Color kStickBaseColour{1, 1, 1, 0.22f};
// The defeat panel's title: red, so the two end panels tell themselves apart at a glance.
constexpr Color kDefeatColour = Color::FromBytes(255, 122, 110, 255);
constexpr Color kStickKnobColour{1, 1, 1, 0.55f};
// Under the defeat panel's count: nothing earned in a lost battle is banked.
constexpr const char* kCoinsKeptOnlyOnWin = "Coins are kept only when you win";

// A modal panel: the dim backdrop over the battle (it keeps touches off what lies below) and an
// opaque window with the title.
SceneObject& MakeModal(World& world, SceneObject& canvas, std::string name, std::string title,
                       const char* icon, Color titleColour = theme::kGold) {
    SceneObject& panel = MakeBackdrop(world, canvas, std::move(name));
    SceneObject& window = MakePanel(world, panel, "Window", kCentre, {0, 0}, kPanelWindowSize);
    Icon(world, window, "Icon", kTop, {0, -36}, {120, 120}, icon);
    Label(world, window, "Title", kCentre, {0, 160}, {900, 120}, std::move(title), kType.display,
          TextAlignment::Center, titleColour);
    return panel;
}

void BuildGameplayPanel(World& world, SceneObject& canvas, GameUIManager& ui) {
    SceneObject& panel = Stretched(world, canvas, "Gameplay Panel");  // no picture: touches pass to the stick
    ui.gameplayPanel = ObjectRef(&panel);

    MakeIconButton(world, panel, "Pause Button", kTopLeft, {kEdgeMargin, -kEdgeMargin}, {kMinTap, kMinTap},
                   icons::kPause, theme::kSceneButton)
        .onClick.AddListener(&ui, &GameUIManager::PauseGame);
    // Each bar with its icon at its left, on the bar's own dark back.
    Icon(world, panel, "Health Icon", kTopLeft, {232, -52}, {60, 60}, icons::kHeart, kHealthColour);
    ui.healthBar =
        &MakeProgressBar(world, panel, "Health Bar", kTopLeft, {300, -60}, {440, 44}, kHealthColour);
    Icon(world, panel, "Stamina Icon", kTopLeft, {240, -118}, {44, 44}, icons::kBolt, kStaminaColour);
    ui.staminaBar =
        &MakeProgressBar(world, panel, "Stamina Bar", kTopLeft, {300, -124}, {360, 32}, kStaminaColour);

    ui.levelsText = &SceneLabel(world, panel, "Level Text", kTopRight, {-kEdgeMargin, -152}, {400, 72}, "",
                                kType.heading, TextAlignment::Right);
    ui.wavesText = &SceneLabel(world, panel, "Waves Text", kTopRight, {-kEdgeMargin, -224}, {400, 56}, "",
                               kType.caption + 6, TextAlignment::Right);
    ui.currentCoinsText = &MakeCoinCounter(world, panel, "Coins", kTopRight, {-kEdgeMargin, -kEdgeMargin},
                                           {300, 100}, kType.heading, true);

    ui.attackButton = &MakeIconButton(world, panel, "Attack Button", kBottomRight, kAttackPlace, kAttackSize,
                                      icons::kSword, theme::kSceneButton);
    ui.kickButton = &MakeIconButton(world, panel, "Kick Button", kBottomRight, kKickPlace, kKickSize,
                                    icons::kKick, theme::kSceneButton);
    SceneObject& defence = Element(world, panel, "Defence Button", kBottomRight, kDefencePlace, kDefenceSize);
    Image& shield = Styled(defence, theme::kSceneButton);
    shield.sprite = icons::kShield;
    shield.plateColor = theme::kSceneButton.fill;
    shield.color = Color::White();
    shield.picturePadding = kDefenceSize.x * 0.2f;
    // The shield is up while the button is held: press and release go to the defence control.
    PointerTrigger& hold = defence.AddComponent<PointerTrigger>();
    hold.onPointerDown.AddListener(&ui, &GameUIManager::StartDefense);
    hold.onPointerUp.AddListener(&ui, &GameUIManager::EndDefense);
}

// A panel's two buttons: its own action on the left, "Main Menu" on the right.
void AddPanelButtons(World& world, SceneObject& panel, GameUIManager& ui, const char* actionName,
                     const char* actionIcon, const char* actionText, void (GameUIManager::*action)()) {
    MakeIconTextButton(world, panel, actionName, kCentre, kPanelActionPlace, kPanelButtonSize, actionIcon,
                       actionText, kType.body, theme::kPrimaryButton)
        .onClick.AddListener(&ui, action);
    MakeIconTextButton(world, panel, "Main Menu Button", kCentre, kPanelMainMenuPlace, kPanelButtonSize,
                       icons::kHome, "Main Menu")
        .onClick.AddListener(&ui, &GameUIManager::MainMenu);
}

void BuildPausePanel(World& world, SceneObject& canvas, GameUIManager& ui) {
    SceneObject& panel = MakeModal(world, canvas, "Pause Panel", "Paused", icons::kPause);
    ui.pausePanel = ObjectRef(&panel);
    AddPanelButtons(world, panel, ui, "Resume Button", icons::kPlay, "Resume", &GameUIManager::ResumeGame);
    // Settings open over the pause panel, the game still paused below; the gear sits in the
    // window's top-right corner, clear of the tutorial's start button.
    MakeIconButton(world, panel, "Settings Button", kCentre, kPanelSettingsPlace, {kMinTap, kMinTap},
                   icons::kGear);
    panel.SetActive(false);
}

void BuildEndPanels(World& world, SceneObject& canvas, GameUIManager& ui) {
    SceneObject& victory = MakeModal(world, canvas, "Victory Panel", "Victory", icons::kTrophy);
    ui.victoryPanel = ObjectRef(&victory);
    AddPanelButtons(world, victory, ui, "Next Level Button", icons::kNext, "Next Level",
                    &GameUIManager::NextLevelButton);
    Label(world, *victory.Find("Window"), "Note", kCentre, {0, -50}, {880, 56},
          "The coins are yours to spend in the shop", kType.small, TextAlignment::Center, theme::kTextMuted);

    SceneObject& defeat = MakeModal(world, canvas, "Defeat Panel", "Defeat", icons::kSkull, kDefeatColour);
    ui.defeatPanel = ObjectRef(&defeat);
    AddPanelButtons(world, defeat, ui, "Retry Button", icons::kRetry, "Retry", &GameUIManager::RetryButton);
    Label(world, *defeat.Find("Window"), "Note", kCentre, {0, -50}, {880, 56}, kCoinsKeptOnlyOnWin,
          kType.small, TextAlignment::Center, theme::kTextMuted);

    // One coin text serves both end panels: made after them, so it shows over either. It is not
    // inside either window, so it brings its own dark edge.
    ui.endPanelCoinsText = &SceneLabel(world, canvas, "End Panel Coins Text", kCentre, {0, 40}, {900, 90},
                                       "Coins Earned: 0", kType.heading);
    ui.endPanelCoinsText->color = theme::kGold;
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
    Fill(base, kStickBaseColour).raycastTarget = false;
    SceneObject& handle = Element(world, base, "Handle", kCentre, {0, 0}, {kStickKnob, kStickKnob});
    Fill(handle, kStickKnobColour).raycastTarget = false;

    Joystick& joystick = area.AddComponent<Joystick>();
    joystick.mode = JoystickMode::Floating;
    joystick.deadZone = kStickDeadZone;
    joystick.background = base.GetComponent<RectTransform>();
    joystick.handle = handle.GetComponent<RectTransform>();

    if (GameStateManager* state = world.FindObjectOfType<GameStateManager>())
        state->joystickRaycaster = canvas.GetComponent<GraphicRaycaster>();
}

// The settings that shape the battle screen: the stick's size and opacity, and which side the
// stick and the thumb buttons take.
void AddHudSettings(World& world, SceneObject& canvas) {
    BattleHudSettings& hud = canvas.AddComponent<BattleHudSettings>();
    auto rect = [&](std::string_view path) {
        SceneObject* o = world.FindObject(path);
        return o ? o->GetComponent<RectTransform>() : nullptr;
    };
    hud.stickArea = rect("Joystick Canvas/Joystick");
    hud.stickBase = rect("Joystick Canvas/Joystick/Background");
    hud.stickKnob = rect("Joystick Canvas/Joystick/Background/Handle");
    for (const char* name : {"Attack Button", "Kick Button", "Defence Button"})
        hud.thumbButtons.emplace_back(rect(std::string("Battle Canvas/Gameplay Panel/") + name));
    hud.baseSize = {kStickBase, kStickBase};
    hud.knobSize = {kStickKnob, kStickKnob};
    hud.baseAlpha = kStickBaseColour.a / 0.6f;
    hud.knobAlpha = kStickKnobColour.a / 0.6f;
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
    SettingsPanel& settings =
        BuildSettingsPanel(world, MakeCanvas(world, "Settings Canvas", kSettingsCanvasOrder));
    world.FindObject("Battle Canvas/Pause Panel/Settings Button")
        ->GetComponent<Button>()
        ->onClick.AddListener(&settings, [s = &settings] { s->Open(); });
    NameControl("settings", "Battle Canvas/Pause Panel/Settings Button");
    AddHudSettings(world, canvas);
}

}  // namespace dh
