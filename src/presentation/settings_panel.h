#pragma once
// The settings screen, reached from the menu and from the pause panel: volume and stick sliders
// and on/off switches, each saved under its key (game_settings.h) and applied as it changes.
// Opening it shows the saved values; closing it only hides it (everything is saved already).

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
    };
    struct ToggleRow {
        Ref<Toggle> toggle;
        const char* key = "";
    };

    ObjectRef panel;  // shown while open
    SliderRow musicVolume, effectsVolume, stickSize, stickOpacity;
    ToggleRow vibration, leftHanded, reducedMotion;

    void Start() override;
    void Open();
    void Close();
    bool isOpen() const;

  private:
    void ShowSaved();
    void OnSlider(SliderRow& row, float value);
    void OnToggle(const ToggleRow& row, bool on);
    void Caption(const SliderRow& row, int value) const;
    void PlayClick();
};

}  // namespace dh
