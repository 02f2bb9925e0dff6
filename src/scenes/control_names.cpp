#include "scenes/control_names.h"

#include <array>
#include <utility>

namespace dh {

namespace {

using Entry = std::pair<std::string_view, std::string_view>;

// The battle screen's three "main menu" buttons (pause, victory and defeat panels) share one
// rectangle, so "main-menu" taps whichever of them is shown.
constexpr std::array kControls{
    Entry{"pause", "Battle Canvas/Gameplay Panel/Pause Button"},
    Entry{"resume", "Battle Canvas/Pause Panel/Resume Button"},
    Entry{"retry", "Battle Canvas/Defeat Panel/Retry Button"},
    Entry{"main-menu", "Battle Canvas/Pause Panel/Main Menu Button"},
    Entry{"next-level", "Battle Canvas/Victory Panel/Next Level Button"},
    Entry{"attack", "Battle Canvas/Gameplay Panel/Attack Button"},
    Entry{"kick", "Battle Canvas/Gameplay Panel/Kick Button"},
    Entry{"defence", "Battle Canvas/Gameplay Panel/Defence Button"},
    Entry{"joystick", "Joystick Canvas/Joystick"},
    // The publisher services' privacy panels (first-run and menu share one layout).
    Entry{"consent-toggle", "Privacy Canvas/Privacy Policy/Panel/Window/Consent Toggle"},
    Entry{"consent-accept", "Privacy Canvas/Privacy Policy/Panel/Window/Accept Button"},
    Entry{"policy-link", "Privacy Canvas/Privacy Policy/Panel/Window/Policy Link"},
    Entry{"policy-save-close", "Privacy Canvas/Privacy Policy/Panel/Window/Save Button"},
    Entry{"policy-close", "Privacy Canvas/Privacy Policy/Panel/Window/Close Button"},
};

}  // namespace

std::string_view ControlPath(std::string_view shortName) {
    for (const auto& [name, path] : kControls)
        if (name == shortName) return path;
    return {};
}

}  // namespace dh
