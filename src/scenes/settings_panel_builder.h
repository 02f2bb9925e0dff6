#pragma once
// The settings screen under a screen canvas ("Menu Canvas", the battle's "Settings Canvas"), over
// what the canvas shows before it:
//
//   "Settings"                    SettingsPanel, always active
//     "Panel"                     a dim backdrop, hidden until opened
//       "Close Button"            in every panel's close place ("settings-close")
//       "Window"/"Title"
//       "Window"/"Sliders"/"Music Volume", "Effects Volume", "Stick Size", "Stick Opacity"
//       "Window"/"Switches"/"Vibration", "Left Handed", "Reduced Motion"
//
// Each slider row has a "Caption" and the "Slider"; each switch row a "Caption" and the "Toggle".
// Their short control names are "settings-close" and "setting:music-volume", "setting:effects-volume",
// "setting:stick-size", "setting:stick-opacity", "setting:vibration", "setting:left-handed",
// "setting:reduced-motion", named for the canvas the screen was last built under.

namespace dh {

class SceneObject;
class SettingsPanel;
class World;

SettingsPanel& BuildSettingsPanel(World& world, SceneObject& canvas);

}  // namespace dh
