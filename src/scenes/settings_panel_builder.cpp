/*
 * Builds the settings window under a given canvas and hands its SettingsPanel the controls it
 * works with. Two row helpers create the caption and control of a row, register a short control
 * name for it and return the control together with its settings key; the main builder stores each
 * result in a field of SettingsPanel. Control names are tied to objects by path strings put
 * together here, so an object name and its path have to change together. The root stays active and
 * only the backdrop below it is switched off at the end.
 */
#include "scenes/settings_panel_builder.h"

#include <string>

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "presentation/game_settings.h"
#include "presentation/settings_panel.h"
#include "scenes/control_names.h"
#include "scenes/ui_widgets.h"

namespace dh {

namespace {

using namespace widgets;

// Two columns, so the window fits 1080 units either way up: the sliders at the left, the
// switches at the right, each row tall enough for a fingertip.
constexpr Vec2 kWindowSize{1000, 1040};
// Two columns with 30 units outside each fill the window's 1000: 30 + 460 + 20 + 460 + 30, so
// widening one column makes them meet.
constexpr float kColumnWidth = 460;
// Four rows take 800 units; from 140 below the top they end at 940, which leaves the last 100 of
// the window's 1040 for the note.
constexpr float kRowStep = 200;
constexpr float kFirstRow = -140;  // from the window's top
constexpr float kTrackHeight = 24;
// Also the amount by which the track is shorter than its row, so a change here moves the track's
// ends too.
constexpr float kHandleSide = 72;

struct Row {
    SceneObject* object;
    std::string path;
};

// Rows hang from the column's top by index, so index 2 starts 400 units down. The title is copied
// into the caption first and moved into the result last; moving it earlier would leave one of them
// empty. The key and the percent flag pass through untouched for SettingsPanel to use.
SettingsPanel::SliderRow SliderRow(World& world, SceneObject& column, const std::string& columnPath,
                                   int index, const char* name, std::string title, const char* key, float min,
                                   float max, bool percent, const char* control) {
    SceneObject& row = Element(world, column, name, kTopLeft, {0, -kRowStep * static_cast<float>(index)},
                               {kColumnWidth, kRowStep});
    TextLabel& caption = Label(world, row, "Caption", kTopLeft, {0, 0}, {kColumnWidth, 50}, title,
                               kType.caption, TextAlignment::Left);
    // Starts under the 50-unit caption and is 150 tall, so it ends exactly at the row's 200 and
    // does not overlap the touch area of the next row.
    SceneObject& o = Element(world, row, "Slider", kTopLeft, {0, -50}, {kColumnWidth, kMinTap});
    Fill(o, Color{1, 1, 1, 0});  // the whole row's height takes the finger
    SceneObject& track = Stretched(world, o, "Track");
    // On a stretched rect these are differences from the parent's size: 460 - 72 = 388 wide and
    // 150 + (24 - 150) = 24 tall. The width left over is half a handle at each end, which keeps
    // the knob inside the row at both limits.
    track.GetComponent<RectTransform>()->sizeDelta = {-kHandleSide, kTrackHeight - kMinTap};
    Styled(track, theme::kBarBack).raycastTarget = false;
    SceneObject& fill = Stretched(world, track, "Fill");
    Image& fillImage = Fill(fill, theme::kAccent);
    fillImage.cornerRadius = theme::kBarBack.radius;
    fillImage.raycastTarget = false;
    SceneObject& handle = Element(world, track, "Handle", kLeft, {0, 0}, {kHandleSide, kHandleSide});
    RectTransform& handleRect = *handle.GetComponent<RectTransform>();
    // The knob is anchored at the left, so its pivot goes to the middle to centre it on the
    // value's point instead of beginning there.
    handleRect.pivot = kCentre;
    Image& knob = Styled(handle, {theme::kGold, theme::kTextDark, 3, kHandleSide / 2});
    knob.raycastTarget = false;

    Slider& slider = o.AddComponent<Slider>();
    slider.wholeNumbers = true;
    // Fill and handle are both children of the track, so one value places them along the same 388
    // units.
    slider.fillRect = fill.GetComponent<RectTransform>();
    slider.handleRect = &handleRect;
    slider.SetRange(min, max);
    // The path repeats the object names used above, for example ".../Window/Sliders/Music
    // Volume/Slider".
    NameControl(control, columnPath + "/" + name + "/Slider");
    return {&slider, &caption, std::move(title), key, percent};
}

// Uses the same row grid as the sliders, so equal indices sit side by side: switch 1 is level with
// the effects volume.
SettingsPanel::ToggleRow ToggleRow(World& world, SceneObject& column, const std::string& columnPath,
                                   int index, const char* name, const char* title, const char* key,
                                   const char* control) {
    SceneObject& row = Element(world, column, name, kTopLeft, {0, -kRowStep * static_cast<float>(index)},
                               {kColumnWidth, kRowStep});
    // Level with the sliders' tracks in the column beside.
    Label(world, row, "Caption", kTopLeft, {0, -65}, {kColumnWidth - kMinTap - 24, 120}, title, kType.caption,
          TextAlignment::Left);
    // The box takes the right 150 units of the row; the caption ends 24 before it, at 460 - 150 -
    // 24 = 286. Box, caption and the slider beside them are each centred 125 units below the row's
    // top.
    SceneObject& box = Element(world, row, "Toggle", kTopRight, {0, -50}, {kMinTap, kMinTap});
    Styled(box, theme::kInset);
    Image& check = Icon(world, box, "Check", kCentre, {0, 0}, {100, 100}, icons::kCheck, theme::kSuccess);
    Toggle& toggle = box.AddComponent<Toggle>();
    toggle.graphic = &check;
    NameControl(control, columnPath + "/" + name + "/Toggle");
    return {&toggle, key};
}

}  // namespace

// The component goes on the root and not on the backdrop, so hiding the panel does not deactivate
// SettingsPanel itself. The canvas needs its final name and parent before this call, because its
// path is read once, here, for the control names.
SettingsPanel& BuildSettingsPanel(World& world, SceneObject& canvas) {
    World::CreationBatch batch(world);
    SceneObject& root = Stretched(world, canvas, "Settings");
    SettingsPanel& settings = root.AddComponent<SettingsPanel>();
    SceneObject& panel = MakeBackdrop(world, root, "Panel");
    settings.panel = ObjectRef(&panel);
    const std::string panelPath = canvas.Path() + "/Settings/Panel";

    SceneObject& window = MakePanel(world, panel, "Window", kCentre, {0, 0}, kWindowSize);
    Icon(world, window, "Icon", kTopLeft, {40, -36}, {90, 90}, icons::kGear, theme::kGold);
    Label(world, window, "Title", kTop, {0, -30}, {600, 100}, "Settings", kType.title, TextAlignment::Center,
          theme::kGold);

    // The columns mirror each other: this one covers 30 to 490 across the window, the switches 510
    // to 970.
    SceneObject& sliders =
        Element(world, window, "Sliders", kTopLeft, {30, kFirstRow}, {kColumnWidth, 4 * kRowStep});
    SceneObject& switches =
        Element(world, window, "Switches", kTopRight, {-30, kFirstRow}, {kColumnWidth, 4 * kRowStep});
    const std::string slidersPath = panelPath + "/Window/Sliders",
                      switchesPath = panelPath + "/Window/Switches";
    settings.musicVolume = SliderRow(world, sliders, slidersPath, 0, "Music Volume", "Music volume",
                                     kMusicVolumeKey, 0, 100, true, "setting:music-volume");
    settings.effectsVolume = SliderRow(world, sliders, slidersPath, 1, "Effects Volume", "Effects volume",
                                       kEffectsVolumeKey, 0, 100, true, "setting:effects-volume");
    settings.stickSize =
        SliderRow(world, sliders, slidersPath, 2, "Stick Size", "Stick size", kStickSizeKey,
                  GameSettings::kMinStickSize, GameSettings::kMaxStickSize, true, "setting:stick-size");
    settings.stickOpacity = SliderRow(world, sliders, slidersPath, 3, "Stick Opacity", "Stick opacity",
                                      kStickOpacityKey, GameSettings::kMinStickOpacity,
                                      GameSettings::kMaxStickOpacity, true, "setting:stick-opacity");
    settings.vibration = ToggleRow(world, switches, switchesPath, 0, "Vibration", "Vibration", kVibrationKey,
                                   "setting:vibration");
    settings.leftHanded = ToggleRow(world, switches, switchesPath, 1, "Left Handed",
                                    "Left-handed: stick on the right", kLeftHandedKey, "setting:left-handed");
    settings.reducedMotion =
        ToggleRow(world, switches, switchesPath, 2, "Reduced Motion", "Reduced motion: no shake",
                  kReducedMotionKey, "setting:reduced-motion");
    // The browser draws fewer pixels than the screen has when this is lowered (a slow phone);
    // at its left end the game chooses from its frame times.
    settings.renderScale = SliderRow(world, switches, switchesPath, 3, "Render Scale", "Render scale",
                                     kRenderScaleKey, GameSettings::kMinRenderScale - 10,
                                     GameSettings::kMaxRenderScale, true, "setting:render-scale");
    // The slider's range begins ten units under this bound, and that stretch stands for the
    // automatic choice. Both figures come from kMinRenderScale, so they move together. This slider
    // takes the fourth row of the switches column, hence the switches' path.
    settings.renderScale.autoBelow = GameSettings::kMinRenderScale;
    Label(world, window, "Note", kBottomRight, {-30, 16}, {kColumnWidth, 64},
          "Music off in the menu mutes all sound", kType.small, TextAlignment::Left, theme::kTextMuted);

    // Parented to the full-screen backdrop and not to the window, so it sits at the screen's
    // corner as on other panels.
    MakeCloseButton(world, panel).onClick.AddListener(&settings, [s = &settings] { s->Close(); });
    NameControl("settings-close", panelPath + "/Close Button");
    panel.SetActive(false);
    return settings;
}

}  // namespace dh
