#pragma once
// The settings screen, reached from the menu and from the pause panel: volume and stick sliders
// and on/off switches, each saved under its key (game_settings.h) and applied as it changes.
// A slider's value is applied while the finger moves it and saved once the finger lifts (or the
// screen closes or goes, or the app goes to the background), so a drag is one durable write, not one per
// step. Opening the screen shows the saved values.

#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace dh {

class Slider;
class TextLabel;
class Toggle;

class SettingsPanel : public Component {
  public:
    struct SliderRow {
        Ref<Slider> slider;
        Ref<TextLabel> caption;
        std::string title;  // the caption reads "title: value" (with a % for percentages)
        const char* key = "";
        bool percent = false;
        int32_t autoBelow = 0;  // values under it read "Auto" and save as 0 (automatic)
        int32_t pending = -1;   // a value shown and applied but not saved yet; -1: none
    };
    struct ToggleRow {
        Ref<Toggle> toggle;
        const char* key = "";
    };

    ObjectRef panel;  // shown while open
    SliderRow musicVolume, effectsVolume, stickSize, stickOpacity, renderScale;
    ToggleRow vibration, leftHanded, reducedMotion;

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    void Open();
    void Close();
    bool isOpen() const;

  private:
    void ShowSaved();
    // Saves the sliders' pending values; with `evenHeld`, also those still under a finger.
    void SavePending(bool evenHeld);
    void OnSlider(SliderRow& row, float value);
    void OnToggle(const ToggleRow& row, bool on);
    void Caption(const SliderRow& row, int value) const;
    void PlayClick();
};

}  // namespace dh
