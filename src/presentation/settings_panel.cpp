/*
 * Moves values between the store, the widgets and the running game. A slider change is kept in its
 * row's pending field and applied at once, then written by SavePending when the slider is let go
 * or the screen opens, closes or goes away. A switch is written straight away. ShowSaved reads
 * only the store, so pending values must be saved before it runs.
 */
#include "presentation/settings_panel.h"

#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/prefs/key_value_store.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"
#include "platform/ui/toggle.h"
#include "presentation/game_settings.h"
#include "presentation/ui_click.h"

namespace dh {

void SettingsPanel::Start() {
    // The listeners keep a pointer to the row, which is a member of this panel, so the rows must
    // stay in place while the listeners exist.
    for (SliderRow* row : {&musicVolume, &effectsVolume, &stickSize, &stickOpacity, &renderScale})
        if (Slider* s = row->slider.Get())
            s->onValueChanged.AddListener(this, [this, row](float v) { OnSlider(*row, v); });
    for (ToggleRow* row : {&vibration, &leftHanded, &reducedMotion})
        if (Toggle* t = row->toggle.Get())
            t->onValueChanged.AddListener(this, [this, row](bool on) { OnToggle(*row, on); });
    ShowSaved();
}

void SettingsPanel::ShowSaved() {
    const GameSettings s = GameSettings::Load(world().prefs());
    auto set = [this](SliderRow& row, int32_t value) {
        // Set without notifying, or showing a saved value would run OnSlider and mark it as a
        // pending change.
        if (Slider* slider = row.slider.Get()) slider->SetValueWithoutNotify(static_cast<float>(value));
        Caption(row, value);
    };
    set(musicVolume, s.musicVolume);
    set(effectsVolume, s.effectsVolume);
    set(stickSize, s.stickSize);
    set(stickOpacity, s.stickOpacity);
    set(renderScale, s.renderScale > 0 ? s.renderScale : renderScale.autoBelow - 1);
    auto flip = [](ToggleRow& row, bool on) {
        if (Toggle* t = row.toggle.Get()) t->SetIsOnWithoutNotify(on);
    };
    flip(vibration, s.vibration);
    flip(leftHanded, s.leftHanded);
    flip(reducedMotion, s.reducedMotion);
}

void SettingsPanel::Open() {
    PlayClick();
    // Saved first, because ShowSaved would otherwise put an unsaved slider back to its stored
    // value.
    SavePending(true);
    ShowSaved();
    if (SceneObject* o = panel.Get()) o->SetActive(true);
}

void SettingsPanel::Close() {
    PlayClick();
    SavePending(true);
    if (SceneObject* o = panel.Get()) o->SetActive(false);
}

bool SettingsPanel::isOpen() const {
    const SceneObject* o = panel.Get();
    // A panel under a hidden parent counts as closed, even if its own flag is on.
    return o && o->activeInHierarchy();
}

void SettingsPanel::Caption(const SliderRow& row, int value) const {
    if (TextLabel* label = row.caption.Get())
        label->SetText(row.title + ": " +
                       (value < row.autoBelow ? std::string("Auto")
                                              : std::to_string(value) + (row.percent ? " %" : "")));
}

void SettingsPanel::OnSlider(SliderRow& row, float value) {
    row.pending = static_cast<int32_t>(std::lround(value));
    Caption(row, row.pending);
    // Starts from the stored settings and lays every pending value over them, not just this row's.
    // Another slider may still be unsaved, and applying the stored value for it would undo what
    // the player just set.
    GameSettings s = GameSettings::Load(world().prefs());
    for (const SliderRow* r : {&musicVolume, &effectsVolume, &stickSize, &stickOpacity, &renderScale}) {
        if (r->pending < 0) continue;
        if (r == &musicVolume) s.musicVolume = r->pending;
        if (r == &effectsVolume) s.effectsVolume = r->pending;
        if (r == &stickSize) s.stickSize = r->pending;
        if (r == &stickOpacity) s.stickOpacity = r->pending;
        // Positions below autoBelow all mean automatic, stored as 0. ShowSaved goes the other way
        // and puts 0 at autoBelow - 1: with autoBelow at 50, the slider stands at 49 and reads
        // "Auto".
        if (r == &renderScale) s.renderScale = r->pending < r->autoBelow ? 0 : r->pending;
    }
    ApplyGameSettings(world(), s);
}

void SettingsPanel::SavePending(bool evenHeld) {
    for (SliderRow* row : {&musicVolume, &effectsVolume, &stickSize, &stickOpacity, &renderScale}) {
        if (row->pending < 0) continue;
        const Slider* slider = row->slider.Get();
        // A slider still under a finger waits for a later frame. A row whose slider is gone has
        // nothing to wait for and is saved.
        if (!evenHeld && slider && slider->pressed()) continue;
        world().prefs().SetInt(row->key, row->pending < row->autoBelow ? 0 : row->pending);
        row->pending = -1;
    }
}

void SettingsPanel::Update() {
    SavePending(false);
}

void SettingsPanel::OnDestroy() {
    SavePending(true);
}

void SettingsPanel::OnApplicationPause(bool paused) {
    if (paused) SavePending(true);
}

void SettingsPanel::OnToggle(const ToggleRow& row, bool on) {
    PlayClick();
    // The apply call below is given only the world, so pending slider values and the switch both
    // go into the store before it.
    SavePending(true);
    world().prefs().SetInt(row.key, on ? 1 : 0);
    ApplyGameSettings(world());
}

void SettingsPanel::PlayClick() {
    PlayUiClick(world());
}

}  // namespace dh
