#pragma once
// A run from the first scene: the splash scene and a small "Menu" scene (a privacy button and the
// menu privacy panel), the simulated ad network, a recording analytics SDK and a cross-promotion
// popup handed to the services as the host does, and the hub's events counted by name.

#include <gtest/gtest.h>
#include <cmath>

#include <map>
#include <string>
#include <vector>

#include "platform/ads/simulated_ad_network.h"
#include "platform/analytics/recording_analytics.h"
#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/crosspromo/simulated_cross_promo.h"
#include "platform/input/input_system.h"
#include "platform/launch/headless_url_opener.h"
#include "platform/launch/launch_system.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/button.h"
#include "scenes/menu/menu_privacy_builder.h"
#include "scenes/services/service_root_builder.h"
#include "scenes/services/splash_scene.h"
#include "services/qx_ad_manager.h"
#include "services/qx_analytics_manager.h"
#include "services/qx_event_manager.h"
#include "services/qx_sdk.h"
#include "services/service_platform.h"

namespace dh::testing {

struct StartupFixture : ::testing::Test {
    Log log;
    MemoryKeyValueStore prefs;
    // The shipped service settings, so the ad-unit ids are the game's own.
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    World world{{log, prefs, &assets}, 1};
    SimulatedAdNetwork& network = world.AddSystem<SimulatedAdNetwork>(3u);
    SimulatedCrossPromo& crossPromo = world.AddSystem<SimulatedCrossPromo>(0.5f);
    ServicePlatform& platform = world.AddSystem<ServicePlatform>();
    RecordingAnalytics analytics;
    std::vector<std::string> events;  // service events in the order raised
    Button* privacyButton = nullptr;

    StartupFixture() {
        platform.ads = &network;
        platform.analytics = &analytics;
        platform.crossPromo = &crossPromo;
        world.RegisterScene("QX_SplashScreen", BuildSplashScene);
        world.RegisterScene("Menu", [this](World& w) {
            World::CreationBatch batch(w);
            BuildServiceObjects(w);
            privacyButton = &w.CreateObject("Privacy Button").AddComponent<Button>();
            BuildMenuPrivacy(w, *privacyButton);
        });
    }

    // Opens the first scene and counts every service event from then on.
    void Open(const char* scene = "QX_SplashScreen") {
        world.OpenFirstScene(scene);
        QXEventManager* hub = QXEventManager::Instance();
        ASSERT_NE(hub, nullptr);
        hub->InitializeServices.AddListener([this] { events.push_back("InitializeServices"); });
        hub->AdNetworkLoaded.AddListener([this] { events.push_back("AdNetworkLoaded"); });
        hub->AnalyticsLoaded.AddListener([this] { events.push_back("AnalyticsLoaded"); });
        hub->AllSDKsLoaded.AddListener([this] { events.push_back("AllSDKsLoaded"); });
        hub->ConsentStatusChanged.AddListener([this] { events.push_back("ConsentStatusChanged"); });
        hub->OpenPrivacyPolicy.AddListener([this] { events.push_back("OpenPrivacyPolicy"); });
        hub->ShowSplashScreenForInterval.AddListener(
            [this](float) { events.push_back("ShowSplashScreenForInterval"); });
        hub->ShowSplashScreenAtStart.AddListener([this] { events.push_back("ShowSplashScreenAtStart"); });
    }

    // Opens the menu's privacy panel; a new panel opens itself as it starts, in the next frame.
    void PressPrivacy() {
        privacyButton->onClick.Invoke();
        Frames(1);
    }

    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    // At least `s` seconds: one frame more than the exact count, so sums of frame times that fall
    // a rounding error short still pass a wait of `s`.
    void Seconds(float s, float dt = 1.0f / 60.0f) { Frames(static_cast<int>(std::lround(s / dt)) + 1, dt); }

    // Addresses the engine's opener accepted.
    const std::vector<std::string>& Opened() { return LaunchSystem::Of(world).headlessUrlOpener().opened(); }

    int Count(std::string_view name) const {
        int n = 0;
        for (const auto& e : events) n += e == name;
        return n;
    }
    int Calls(std::string_view prefix) const {
        int n = 0;
        for (const auto& c : network.calls()) n += c.starts_with(prefix);
        return n;
    }

    SceneObject* Find(std::string_view path) const { return world.FindObject(path); }
    bool Shown(std::string_view path) const {
        SceneObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    // Presses the control at the path as a tap would (the interface's own click path).
    void Tap(std::string_view path) {
        SceneObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path;
        Button* b = o->GetComponent<Button>();
        ASSERT_NE(b, nullptr) << path;
        b->onClick.Invoke();
    }
};

inline constexpr const char* kStartPanel = "Privacy Canvas/Privacy Policy/Panel";
inline constexpr const char* kConsentMark = "Privacy Canvas/Privacy Policy/Panel/Window/Consent Toggle/On";
inline constexpr const char* kConsentToggle = "Privacy Canvas/Privacy Policy/Panel/Window/Consent Toggle";
inline constexpr const char* kAccept = "Privacy Canvas/Privacy Policy/Panel/Window/Accept Button";
inline constexpr const char* kSave = "Privacy Canvas/Privacy Policy/Panel/Window/Save Button";
inline constexpr const char* kClose = "Privacy Canvas/Privacy Policy/Panel/Window/Close Button";
inline constexpr const char* kLink = "Privacy Canvas/Privacy Policy/Panel/Window/Policy Link";
inline constexpr const char* kSplash = "QXSDK/Splash Canvas/Splash Screen";

}  // namespace dh::testing
