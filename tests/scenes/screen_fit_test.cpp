// Every screen of the game, built headless as the game builds it, on phones and tablets held
// either way: the controls a finger can reach lie on the screen clear of its edges, are big
// enough for a fingertip and never overlap; labels stay inside the panel or button they belong to
// and off the buttons beside them.

#include <gtest/gtest.h>
#include <cmath>

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/asset_library.h"
#include "platform/camera/screen.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_system.h"
#include "presentation/game_settings.h"
#include "scenes/control_names.h"
#include "scenes/game_scenes.h"
#include "services/qx_sdk_settings.h"

namespace dh {
namespace {

constexpr float kFrame = 1.0f / 60;
// Viewport sizes in CSS pixels, the way a phone's browser reports them, at 160 dpi (one CSS pixel
// per pixel at a phone's reference density); and one phone in device pixels at its own density.
constexpr float kCssDpi = 160;
constexpr float kMinTapPixels = 48;  // at 160 dpi, more at denser screens
// Controls keep this share of the short side from every edge.
constexpr float kEdgeShare = 0.04f;

struct Viewport {
    float width, height;
    float dpi = kCssDpi;
};
constexpr Viewport kViewports[] = {{360, 640},  {640, 360},  {390, 844},        {844, 390},       {768, 1024},
                                   {1024, 768}, {1280, 720}, {1080, 2340, 420}, {2340, 1080, 420}};

struct Game {
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs, &assets}, 3};

    Game(Viewport v, const char* scene, bool privacyAccepted, bool portraitTemplates = false,
         bool leftHanded = false) {
        // The service screens come in a portrait and a landscape build, picked by a setting.
        assets.Get<QXSDK_Settings>(kServiceSettingsResource).isPortrait = portraitTemplates;
        if (leftHanded) prefs.SetInt(kLeftHandedKey, 1);
        UiSystem::Of(world).SetScreenSize({v.width, v.height});
        Screen::Of(world).SetMetrics({static_cast<int>(v.width), static_cast<int>(v.height), v.dpi});
        if (privacyAccepted) prefs.SetInt("START_POLICY_SHOWN", 1);
        RegisterGameScenes(world);
        world.OpenFirstScene(scene);
        RunFor(1);  // past the opening animations (the tutorial's start button pops up)
    }
    void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) world.Step(kFrame);
    }
    void Tap(std::string_view control) {
        TapControl(world, ControlPath(control));
        RunFor(1);
    }
    void Show(std::string_view path) { world.FindObject(path)->SetActive(true); }
};

struct Control {
    const SceneObject* object;
    Rect rect;
    bool stick;  // the stick's capture area, which runs to the screen's edges and under labels
};

bool Overlap(Rect a, Rect b) {
    constexpr float kSlack = 0.5f;  // pixels: neighbours that share an edge do not overlap
    return a.xMin() < b.xMax() - kSlack && b.xMin() < a.xMax() - kSlack && a.yMin() < b.yMax() - kSlack &&
           b.yMin() < a.yMax() - kSlack;
}

bool Inside(Rect inner, Rect outer, float inset = 0) {
    constexpr float kSlack = 0.5f;
    return inner.xMin() >= outer.xMin() + inset - kSlack && inner.yMin() >= outer.yMin() + inset - kSlack &&
           inner.xMax() <= outer.xMax() - inset + kSlack && inner.yMax() <= outer.yMax() - inset + kSlack;
}

std::string Describe(Rect r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

// The live controls whose centre a finger reaches (not covered by a panel), also ones locked for now.
std::vector<Control> ReachableControls(World& world) {
    UiSystem& ui = UiSystem::Of(world);
    std::vector<Control> found;
    for (PointerHandler* handler : world.FindObjectsOfType<PointerHandler>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (!component->isActiveAndEnabled()) continue;
        const SceneObject& o = component->gameObject();
        const RectTransform* rt = o.GetComponent<RectTransform>();
        if (!rt || ui.HitTest(rt->ScreenRect().center()).control != &o) continue;
        bool seen = false;
        for (const Control& c : found) seen = seen || c.object == &o;
        if (!seen) found.push_back({&o, rt->ScreenRect(), dynamic_cast<Joystick*>(handler) != nullptr});
    }
    return found;
}

// The panel an element belongs to: its nearest ancestor whose picture takes touches (a button, a
// window, a shaded panel), else its root canvas.
const SceneObject* PanelOf(const SceneObject& o) {
    const SceneObject* at = o.parent();
    for (; at->parent(); at = at->parent())
        if (const Image* image = at->GetComponent<Image>(); image && image->enabled() && image->raycastTarget)
            return at;
    return at;
}

Rect RectOf(const SceneObject& o, Vec2 screen) {
    if (const RectTransform* rt = o.GetComponent<RectTransform>(); rt && o.parent()) return rt->ScreenRect();
    return {0, 0, screen.x, screen.y};
}

bool IsAncestor(const SceneObject& ancestor, const SceneObject& o) {
    for (const SceneObject* at = o.parent(); at; at = at->parent())
        if (at == &ancestor) return true;
    return false;
}

void ExpectFits(World& world, const std::vector<std::string>& expected) {
    const Vec2 screen = UiSystem::Of(world).screenSize();
    const Rect whole{0, 0, screen.x, screen.y};
    const float edge = kEdgeShare * std::min(screen.x, screen.y);
    const float minSide = kMinTapPixels * Screen::Of(world).dpi() / kCssDpi;
    const std::vector<Control> controls = ReachableControls(world);

    for (const std::string& name : expected) {
        const std::string shortPath = ControlPath(name);
        const std::string path(shortPath.empty() ? std::string_view(name) : shortPath);
        bool reached = false;
        for (const Control& c : controls) reached = reached || c.object->Path() == path;
        EXPECT_TRUE(reached) << path << " cannot be reached";
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        const std::string name = c.object->Path() + " " + Describe(c.rect);
        // Buttons keep off the edges; the stick's capture area may run to them.
        EXPECT_TRUE(Inside(c.rect, whole, c.stick ? 0 : edge))
            << name << " leaves the screen or its edge margin";
        EXPECT_GE(std::min(c.rect.width, c.rect.height), minSide) << name << " is too small for a finger";
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(Overlap(c.rect, controls[j].rect))
                << name << " overlaps " << controls[j].object->Path() << " " << Describe(controls[j].rect);
    }

    for (const TextLabel* label : world.FindObjectsOfType<TextLabel>()) {
        const Canvas* canvas = label->canvas();
        if (!label->enabled() || !canvas || !canvas->isScreenSpace()) continue;
        const SceneObject& o = label->gameObject();
        const Rect r = RectOf(o, screen);
        const SceneObject* panel = PanelOf(o);
        EXPECT_TRUE(Inside(r, RectOf(*panel, screen)))
            << o.Path() << " " << Describe(r) << " sticks out of " << panel->Path();
        for (const Control& c : controls) {
            if (c.stick || PanelOf(*c.object) != panel || IsAncestor(*c.object, o)) continue;
            EXPECT_FALSE(Overlap(r, c.rect))
                << o.Path() << " " << Describe(r) << " lies on " << c.object->Path();
        }
    }
}

struct Screenful {
    const char* name;
    const char* scene;
    bool privacyAccepted;
    std::function<void(Game&)> open;
    std::vector<std::string> expected;  // short control names, or paths, that must be reachable
    bool portraitTemplates = false;
    bool leftHanded = false;
};

const std::vector<std::string> kSettingsControls = {
    "settings-close",        "setting:music-volume", "setting:effects-volume", "setting:stick-size",
    "setting:stick-opacity", "setting:vibration",    "setting:left-handed",    "setting:reduced-motion"};

void Nothing(Game&) {}

TEST(ScreenFit, EveryScreenFitsPhonesAndTabletsEitherWayUp) {
    const std::vector<Screenful> screens = {
        // A first battle: the tutorial's start button shows over the battle screen.
        {"battle",
         kGameplaySceneName,
         true,
         Nothing,
         {"pause", "attack", "kick", "defence", "joystick",
          "Tutorial Canvas/Tutorial/Start Panel/Start Button"}},
        {"pause panel", kGameplaySceneName, true, [](Game& g) { g.Tap("pause"); }, {"resume", "main-menu"}},
        {"victory panel",
         kGameplaySceneName,
         true,
         [](Game& g) {
             g.Show("Battle Canvas/Victory Panel");
             g.Show("Battle Canvas/End Panel Coins Text");
         },
         {"next-level", "Battle Canvas/Victory Panel/Main Menu Button"}},
        {"defeat panel",
         kGameplaySceneName,
         true,
         [](Game& g) {
             g.Show("Battle Canvas/Defeat Panel");
             g.Show("Battle Canvas/End Panel Coins Text");
         },
         {"retry", "Battle Canvas/Defeat Panel/Main Menu Button"}},
        {"left-handed battle",
         kGameplaySceneName,
         true,
         Nothing,
         {"pause", "attack", "kick", "defence", "joystick"},
         false,
         true},
        {"battle settings", kGameplaySceneName, true,
         [](Game& g) {
             g.Tap("pause");
             g.Tap("settings");
         },
         kSettingsControls},
        {"main menu",
         kMenuSceneName,
         true,
         Nothing,
         {"play", "shop-open", "music", "privacy", "settings", "quit", "chapter:1", "chapter:2",
          "chapter:3"}},
        {"menu settings", kMenuSceneName, true, [](Game& g) { g.Tap("settings"); }, kSettingsControls},
        {"loading screen", kMenuSceneName, true, [](Game& g) { g.Show("Menu Canvas/Loading Screen"); }, {}},
        {"chapter panel",
         kMenuSceneName,
         true,
         [](Game& g) { g.Tap("chapter:3"); },
         {"Menu Canvas/Level Panels/Chapter 3 Panel/Close Button", "level:21", "level:25", "level:26",
          "level:30"}},
        {"shop, weapons",
         kMenuSceneName,
         true,
         [](Game& g) {
             g.Tap("shop-open");
             g.Show(ControlPath("buy"));
             g.Show(ControlPath("watch-ad"));
         },
         {"shop-close", "tab:weapons", "tab:skins", "buy", "watch-ad", "item:weapon:0", "item:weapon:3"}},
        {"shop with its message",
         kMenuSceneName,
         true,
         [](Game& g) {
             g.Tap("shop-open");
             g.Show("Menu Canvas/Shop Panel/Details/Notice");
         },
         {"shop-close", "item:weapon:0", "item:weapon:1", "item:weapon:2", "item:weapon:3"}},
        {"shop, skins",
         kMenuSceneName,
         true,
         [](Game& g) {
             g.Tap("shop-open");
             g.Tap("tab:skins");
         },
         {"item:skin:0", "item:skin:3"}},
        {"quit question", kMenuSceneName, true, [](Game& g) { g.Tap("quit"); }, {"dialog-yes", "dialog-no"}},
        {"menu privacy panel",
         kMenuSceneName,
         true,
         [](Game& g) { g.Tap("privacy"); },
         {"consent-toggle", "policy-link", "policy-save-close", "policy-close"}},
        {"first-run privacy panel",
         kSplashSceneName,
         false,
         Nothing,
         {"consent-toggle", "policy-link", "consent-accept"}},
        {"portrait menu privacy panel",
         kMenuSceneName,
         true,
         [](Game& g) { g.Tap("privacy"); },
         {"consent-toggle", "policy-link", "policy-save-close", "policy-close"},
         true},
        {"portrait first-run privacy panel",
         kSplashSceneName,
         false,
         Nothing,
         {"consent-toggle", "policy-link", "consent-accept"},
         true},
    };
    for (const Viewport& v : kViewports)
        for (const Screenful& s : screens) {
            SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(static_cast<int>(v.width)) + "x" +
                         std::to_string(static_cast<int>(v.height)));
            Game game(v, s.scene, s.privacyAccepted, s.portraitTemplates, s.leftHanded);
            s.open(game);
            ExpectFits(game.world, s.expected);
        }
}

// The right thumb's buttons are at least 9 mm across, right of the stick's area and centred in
// the right half; the stick's area and its resting base are in the left half.
TEST(ScreenFit, ThumbButtonsRightOfTheStick) {
    for (const Viewport& v : kViewports) {
        const float nineMm = 9 / 25.4f * v.dpi;
        SCOPED_TRACE(std::to_string(static_cast<int>(v.width)) + "x" +
                     std::to_string(static_cast<int>(v.height)));
        Game game(v, kGameplaySceneName, true);
        auto rect = [&](std::string_view path) {
            return game.world.FindObject(path)->GetComponent<RectTransform>()->ScreenRect();
        };
        const Rect area = rect(ControlPath("joystick"));
        EXPECT_LE(area.xMax(), v.width / 2);
        for (const char* name : {"attack", "kick", "defence"}) {
            const Rect r = rect(ControlPath(name));
            EXPECT_GE(std::min(r.width, r.height), nineMm) << name;
            EXPECT_GE(r.xMin(), area.xMax()) << name;
            EXPECT_GE(r.center().x, v.width / 2) << name;
        }
        EXPECT_TRUE(Inside(rect("Joystick Canvas/Joystick/Background"), area));
    }
}

}  // namespace
}  // namespace dh
