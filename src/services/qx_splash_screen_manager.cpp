#include "services/qx_splash_screen_manager.h"

#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/ui/slider.h"
#include "services/qx_ad_manager.h"
#include "services/qx_event_manager.h"
#include "services/qx_screen_data.h"
#include "services/qx_sdk.h"
#include "services/service_platform.h"
#include "services/service_screens.h"
#include "services/service_time.h"

namespace dh {

void QXSplashScreenManager::Start() {
    if (auto* hub = QXEventManager::Instance(world())) {
        hub->ShowSplashScreenAtStart.AddListener(this, &QXSplashScreenManager::ShowSplashScreen);
        hub->ShowSplashScreenForInterval.AddListener(this, &QXSplashScreenManager::ShowSplashScreenTimed);
    }
}

bool QXSplashScreenManager::AdNetworkAvailable() const {
    if (auto* ads = QXAdManager::Instance(world()); ads && ads->network()) return true;
    ServicePlatform* platform = ServicePlatform::Of(world());
    return platform && platform->ads;
}

void QXSplashScreenManager::SetBar(float value) {
    if (Slider* bar = loadingBar.Get()) bar->SetValue(value);
}

void QXSplashScreenManager::SetSplashVisible(bool visible) {
    if (SceneObject* splash = SplashScreenObject.Get()) splash->SetActive(visible);
}

void QXSplashScreenManager::CheckSplashScreen() {
    // Built once and reused, so the orientation is the one set at the first build.
    if (SplashScreenObject) return;
    const SceneTemplate& tmpl =
        Qarvex::QXSDK::Settings().isPortrait ? SplashScreenPortraitTemplate : SplashScreenLandscapeTemplate;
    // With no template the routines still run, since SetBar and SetSplashVisible skip missing
    // parts; loading does not depend on a visible splash.
    if (!tmpl) return;
    SceneObject& splash = PlaceScreen(world(), tmpl, gameObject());
    if (auto* data = splash.GetComponent<QXSplashScreenData>()) {
        DressSplashScreen(*data, Qarvex::QXSDK::UISettings());
        loadingBar = data->LoadingBar;
    }
    splash.SetActive(false);
    SplashScreenObject = ObjectRef(&splash);
}

void QXSplashScreenManager::ShowSplashScreen() {
    CheckSplashScreen();
    SDksReady = false;
    if (auto* hub = QXEventManager::Instance(world())) {
        hub->AdNetworkLoaded.AddListener(this, [this] {
            AdSdkReady = true;
            SDksReady = AnalyticsSdkReady;
        });
        hub->AnalyticsLoaded.AddListener(this, [this] {
            AnalyticsSdkReady = true;
            SDksReady = AdSdkReady;
        });
        hub->InitializeServices.AddListener(this, [this] { ServicesStarted = true; });
    }
    // Without ads, or on a host that gives no ad network, the ad SDK never starts, so it can
    // never report.
    if (!Qarvex::QXSDK::Settings().enableAds || !AdNetworkAvailable()) {
        AdSdkReady = true;
        SDksReady = AnalyticsSdkReady;
    }
    if (showingSplashScreen) return;
    showingSplashScreen = true;
    SetBar(0);
    SetSplashVisible(true);
    StartRoutine(LoadSceneAsync());
}

Routine QXSplashScreenManager::LoadSceneAsync() {
    float t = 0;
    async = world().LoadSceneAsync(NextSceneIndex);
    async->allowSceneActivation = false;
    float waitedForServices = 0;
    while (!SDksReady) {
        if (ServicesStarted) {
            waitedForServices += world().time().unscaledDeltaTime();
            if (waitedForServices >= ServicesWaitSeconds) break;
        }
        if (t <= MaxFillLimit_QXSDK) {
            t += world().time().deltaTime() / LoadingFinishTime;
            SetBar(t);
        }
        co_await NextFrame{};
    }
    if (!SDksReady)
        world().log().Info("QXSDK: a service has not reported ready in time; going on without it.");
    else if (auto* hub = QXEventManager::Instance(world()))
        hub->AllSDKsLoaded.Invoke();
    SetBar(0.95f);
    co_await WaitForSeconds{0.2f};
    showingSplashScreen = false;
    world().log().Info("QXSDK: Next scene is ready.");
    async->allowSceneActivation = true;
    // This manager outlives the splash scene with the service root; the splash goes once the
    // next scene has taken over.
    while (!async->isDone()) co_await NextFrame{};
    SetSplashVisible(false);
}

void QXSplashScreenManager::ShowSplashScreenTimed(float time) {
    CheckSplashScreen();
    if (showingSplashScreen) return;
    showingSplashScreen = true;
    SetBar(0);
    SetSplashVisible(true);
    StartRoutine(ShowSplashForTime(time));
}

Routine QXSplashScreenManager::ShowSplashForTime(float time) {
    float t = 0;
    while (true) {
        t += ServiceDeltaTime(world().time()) / time;
        SetBar(t);
        co_await NextFrame{};
        // Tested after the wait, so the last bar value stays up for a frame. For a time of 2 and
        // steps of 0.5 s, t reaches 1 on the fourth step, which is not above 1, and the fifth step
        // ends the loop.
        if (t > 1) break;
    }
    SetSplashVisible(false);
    showingSplashScreen = false;
}

}  // namespace dh
