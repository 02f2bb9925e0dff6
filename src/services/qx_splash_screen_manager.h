#pragma once
// The splash screen. Loading mode (ShowSplashScreenAtStart): the splash with its loading bar covers
// the game while the next scene loads behind it, held back until both the ad SDK and analytics
// have reported ready, then the next scene takes over and the splash goes. Timed mode
// (ShowSplashScreenForInterval): the splash covers the game for the given seconds while the bar
// fills, before an app-open ad.
//
// With ads switched off (or no ad network on this host) the ad SDK is never started and never
// reports, so loading mode does not wait for it. The timed splash runs on game time but on real time while
// the game is paused, so it always ends.
//
// Nor does loading mode wait for ever: once the services have been started (InitializeServices),
// it lets the next scene in after at most ServicesWaitSeconds of real time even if a service has
// not reported (the ads then arrive whenever the ad SDK reports). Before that the first-run
// privacy panel is up, and the splash waits for the player's answer without limit.

#include <memory>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene_load_operation.h"
#include "platform/core/scene_template.h"

namespace dh {

class Slider;

class QXSplashScreenManager : public Component {
  public:
    void Start() override;

    SceneTemplate SplashScreenPortraitTemplate;
    SceneTemplate SplashScreenLandscapeTemplate;
    ObjectRef SplashScreenObject;
    Ref<Slider> loadingBar;
    int NextSceneIndex = 1;
    bool AdSdkReady = false;
    bool AnalyticsSdkReady = false;
    bool SDksReady = false;
    bool showingSplashScreen = false;
    float MaxFillLimit_QXSDK = 0.42f;
    float LoadingFinishTime = 5;
    // Real seconds from the start of the services after which the game goes on without them.
    float ServicesWaitSeconds = 6;
    bool ServicesStarted = false;
    std::shared_ptr<SceneLoadOperation> async;

    void ShowSplashScreen();
    void ShowSplashScreenTimed(float time);
    void CheckSplashScreen();

  private:
    Routine LoadSceneAsync();
    Routine ShowSplashForTime(float time);
    void SetBar(float value);
    void SetSplashVisible(bool visible);
    bool AdNetworkAvailable() const;
};

}  // namespace dh
