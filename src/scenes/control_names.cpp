#include "scenes/control_names.h"

#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <string>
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
    // The main menu. Every panel's close button sits in the same place, so "close" taps the one
    // of the open panel; the shop's close button is "shop-close".
    Entry{"play", "Menu Canvas/Main Menu Buttons/Play Button"},
    Entry{"close", "Menu Canvas/Level Panels/Chapter 1 Panel/Close Button"},
    Entry{"shop-open", "Menu Canvas/Main Menu Buttons/Shop Button"},
    Entry{"shop-close", "Menu Canvas/Shop Panel/Close Button"},
    Entry{"tab:weapons", "Menu Canvas/Shop Panel/Tabs/Weapons Tab"},
    Entry{"tab:skins", "Menu Canvas/Shop Panel/Tabs/Skins Tab"},
    Entry{"buy", "Menu Canvas/Shop Panel/Buy Button"},
    Entry{"watch-ad", "Menu Canvas/Shop Panel/Watch Ad Button"},
    Entry{"music", "Menu Canvas/Main Menu Buttons/Music Button"},
    Entry{"privacy", "Menu Canvas/Main Menu Buttons/Privacy Button"},
    Entry{"quit", "Menu Canvas/Main Menu Buttons/Quit Button"},
    Entry{"dialog-yes", "Menu Canvas/Dialog/Panel/Window/Yes Button"},
    Entry{"dialog-no", "Menu Canvas/Dialog/Panel/Window/No Button"},
};

// Names given by scene builders. Map nodes do not move, so views of their paths stay valid while
// the name keeps its path.
struct NamedControls {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> paths;
};

NamedControls& Named() {
    static NamedControls named;
    return named;
}

}  // namespace

std::string ControlPath(std::string_view shortName) {
    for (const auto& [name, path] : kControls)
        if (name == shortName) return std::string(path);
    NamedControls& named = Named();
    const std::lock_guard lock(named.mutex);
    if (auto it = named.paths.find(shortName); it != named.paths.end()) return it->second;
    return {};
}

std::vector<std::string> ControlNames() {
    std::vector<std::string> names;
    for (const auto& entry : kControls) names.emplace_back(entry.first);
    NamedControls& named = Named();
    const std::lock_guard lock(named.mutex);
    for (const auto& entry : named.paths) names.push_back(entry.first);
    return names;
}

void NameControl(std::string_view shortName, std::string_view path) {
    NamedControls& named = Named();
    const std::lock_guard lock(named.mutex);
    auto [it, added] = named.paths.try_emplace(std::string(shortName), path);
    if (!added && it->second != path) it->second.assign(path);
}

}  // namespace dh
