// duelhall-control-rects --size WxH [--dpi D]: plays a first run headless (the simulator's bot
// accepts the privacy panel, taps Play and fights) on a screen of WxH pixels and prints one JSON
// object with, per control the browser test touches, its screen rectangle and a point of it on
// the screen where a finger reaches that control (its centre unless something lies over it).
// Coordinates are pixels from the top-left corner, as a browser counts them. Each control keeps
// the last place it was seen reachable, so panels that slide or pop in are measured where they
// settle. Exit status 1, naming them, when some control was never seen reachable.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ads/simulated_ad_network.h"
#include "platform/analytics/recording_analytics.h"
#include "platform/assets/asset_library.h"
#include "platform/camera/screen.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/crosspromo/simulated_cross_promo.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/rect.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "scenes/control_names.h"
#include "scenes/game_scenes.h"
#include "services/service_platform.h"
#include "sim/bot.h"

namespace {

struct Wanted {
    std::string_view scene;
    std::string_view name;
};

constexpr Wanted kWanted[] = {
    {dh::kSplashSceneName, "consent-accept"}, {dh::kMenuSceneName, "play"},
    {dh::kGameplaySceneName, "joystick"},     {dh::kGameplaySceneName, "attack"},
    {dh::kGameplaySceneName, "kick"},         {dh::kGameplaySceneName, "defence"},
    {dh::kGameplaySceneName, "pause"},
};

constexpr float kDt = 1.0f / 60;
constexpr double kBattleSeconds = 3.0;  // looked at after the battle starts: the HUD has settled
constexpr double kGiveUpSeconds = 90.0;

// A point of the rectangle (bottom-left origin) on the screen where a press reaches the control:
// the centre, else the grid point nearest to it.
std::optional<dh::Vec2> ReachingPoint(const dh::UiSystem& ui, const dh::SceneObject& control, dh::Rect r) {
    const dh::Rect screen{0, 0, ui.screenSize().x, ui.screenSize().y};
    auto reaches = [&](dh::Vec2 p) { return screen.Contains(p) && ui.HitTest(p).control == &control; };
    if (reaches(r.center())) return r.center();
    std::optional<dh::Vec2> best;
    float bestDistance = 0;
    constexpr int kSteps = 12;
    for (int i = 1; i < kSteps; ++i)
        for (int j = 1; j < kSteps; ++j) {
            const dh::Vec2 p{r.x + r.width * static_cast<float>(i) / kSteps,
                             r.y + r.height * static_cast<float>(j) / kSteps};
            if (!reaches(p)) continue;
            const float d = std::hypot(p.x - r.center().x, p.y - r.center().y);
            if (!best || d < bestDistance) best = p, bestDistance = d;
        }
    return best;
}

int Usage(const char* why) {
    std::fprintf(stderr, "duelhall-control-rects: %s\nusage: duelhall-control-rects --size WxH [--dpi D]\n",
                 why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 0, height = 0;
    float dpi = 160;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (i + 1 >= argc) return Usage("an option without its value");
        const char* v = argv[++i];
        if (a == "--size") {
            if (std::sscanf(v, "%dx%d", &width, &height) != 2 || width < 100 || height < 100)
                return Usage("bad --size");
        } else if (a == "--dpi") {
            dpi = std::strtof(v, nullptr);
            if (!(dpi > 0)) return Usage("bad --dpi");
        } else {
            return Usage("unknown option");
        }
    }
    if (width == 0) return Usage("--size is needed");

    dh::Log log;
    dh::MemoryKeyValueStore prefs;
    dh::AssetLibrary assets(DUELHALL_DEFAULT_ASSETS_DIR);
    dh::World world({log, prefs, &assets}, 7);
    // The publisher services' stand-ins, as the desktop and browser hosts give them.
    auto& network = world.AddSystem<dh::SimulatedAdNetwork>(7);
    auto& crossPromo = world.AddSystem<dh::SimulatedCrossPromo>();
    dh::RecordingAnalytics analytics;
    auto& platform = world.AddSystem<dh::ServicePlatform>();
    platform.ads = &network;
    platform.analytics = &analytics;
    platform.crossPromo = &crossPromo;
    dh::UiSystem& ui = dh::UiSystem::Of(world);
    ui.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    dh::Screen::Of(world).SetMetrics({width, height, dpi});
    dh::RegisterGameScenes(world);
    world.OpenFirstScene(dh::kSplashSceneName);

    std::map<std::string_view, nlohmann::ordered_json> seen;
    dh::sim::Bot bot(7);
    double now = 0, battleFrom = -1;
    auto flip = [&](float y) { return static_cast<float>(height) - y; };
    while (now < kGiveUpSeconds && (battleFrom < 0 || now - battleFrom < kBattleSeconds)) {
        const std::string& scene = world.activeSceneName();
        if (scene == dh::kGameplaySceneName && battleFrom < 0) battleFrom = now;
        for (const Wanted& w : kWanted) {
            if (w.scene != scene) continue;
            const dh::SceneObject* control = world.FindObject(dh::ControlPath(w.name));
            const dh::RectTransform* rect = control ? control->GetComponent<dh::RectTransform>() : nullptr;
            if (!rect || !control->activeInHierarchy()) continue;
            const dh::Rect r = rect->ScreenRect();
            const std::optional<dh::Vec2> at = ReachingPoint(ui, *control, r);
            if (!at) continue;
            seen[w.name] = {{"scene", w.scene},   {"x", r.x},           {"y", flip(r.y + r.height)},
                            {"width", r.width},   {"height", r.height}, {"tapX", at->x},
                            {"tapY", flip(at->y)}};
        }
        bot.Act(world, now);
        world.Step(kDt);
        now += kDt;
    }

    nlohmann::ordered_json out{
        {"width", width}, {"height", height}, {"dpi", dpi}, {"controls", nlohmann::ordered_json::object()}};
    std::vector<std::string_view> missing;
    for (const Wanted& w : kWanted) {
        if (auto it = seen.find(w.name); it != seen.end())
            out["controls"][std::string(w.name)] = it->second;
        else
            missing.push_back(w.name);
    }
    std::cout << out.dump() << '\n';
    for (std::string_view name : missing)
        std::fprintf(stderr, "duelhall-control-rects: \"%.*s\" was never seen reachable\n",
                     static_cast<int>(name.size()), name.data());
    return missing.empty() ? 0 : 1;
}
