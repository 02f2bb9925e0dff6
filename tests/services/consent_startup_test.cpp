// Start-up from the first scene: the first-run privacy panel, the services starting once it is
// accepted (or at once on later runs), the stored consent reaching analytics and the ad SDK, and
// the menu's privacy panel.

#include <gmock/gmock.h>

#include "services/privacy_policy_base.h"
#include "services/qx_cmp_manager.h"
#include "startup_fixture.h"

namespace dh::testing {
namespace {

using ::testing::ElementsAre;

// Plays the start-up from opening a scene to the menu and checks that the player's choice reaches
// the stored keys, the analytics side and the ad network, and in which order the service events
// are raised. An accepted panel in the store makes a run a later one, which starts the services
// without asking. MenuPanelTest begins with that run finished and the menu's panel open, where a
// choice counts once it is saved. CmpTest covers the ad SDK's own consent flow, which keeps its
// own stored mark.
struct ConsentStartupTest : StartupFixture {};

TEST_F(ConsentStartupTest, FirstRunShowsThePanelAndStartsNothingUntilAccepted) {
    Open();
    Seconds(0.1f);
    EXPECT_THAT(events, ElementsAre("ShowSplashScreenAtStart", "OpenPrivacyPolicy"));
    // Ten seconds without a tap show that the start waits for the player and not for a timer.
    Seconds(10);
    EXPECT_TRUE(Shown(kStartPanel));
    EXPECT_TRUE(Shown(kConsentMark)) << "consent shows as on before anything is stored";
    EXPECT_TRUE(Shown(kSplash)) << "the splash stays up while the panel waits";
    EXPECT_EQ(Count("InitializeServices"), 0);
    EXPECT_EQ(Calls("Initialize"), 0);
    EXPECT_EQ(world.activeSceneName(), "QX_SplashScreen");
    EXPECT_EQ(platform.usage.enabled, false) << "engine analytics stays off before the choice";

    // The checks up to the next wait cover what accepting does by itself, before the ad network
    // has had the second it needs to report.
    Tap(kAccept);
    EXPECT_FALSE(Shown(kStartPanel));
    EXPECT_EQ(prefs.GetInt("START_POLICY_SHOWN", 0), 1);
    // The default of -1 tells a key that was not stored from a stored 0.
    EXPECT_EQ(prefs.GetInt("HAS_CONSENT", -1), 1);
    EXPECT_EQ(Count("InitializeServices"), 1);
    EXPECT_EQ(Count("AnalyticsLoaded"), 1);
    EXPECT_TRUE(platform.usage.enabled);
    EXPECT_TRUE(QXAnalyticsManager::Instance()->UseAnalytics);
    EXPECT_EQ(analytics.starts(), 1);
    EXPECT_TRUE(network.hasUserConsent());
    Seconds(3);
    EXPECT_EQ(Count("AdNetworkLoaded"), 1);
    EXPECT_EQ(Count("AllSDKsLoaded"), 1);
    EXPECT_EQ(world.activeSceneName(), "Menu");
    EXPECT_FALSE(Shown(kSplash)) << "the loading splash goes with the splash scene";
}

TEST_F(ConsentStartupTest, ConsentOffOnTheFirstRunPanelKeepsAnalyticsOffButAdsRun) {
    Open();
    Seconds(0.2f);
    // Consent shows as on until something is stored, so one tap turns it off.
    Tap(kConsentToggle);
    EXPECT_EQ(prefs.GetInt("HAS_CONSENT", -1), 0) << "the first-run toggle stores at once";
    EXPECT_FALSE(Shown(kConsentMark));
    Tap(kAccept);
    EXPECT_EQ(prefs.GetInt("HAS_CONSENT", -1), 0);
    EXPECT_FALSE(platform.usage.enabled);
    EXPECT_TRUE(platform.usage.limitUserTracking);
    EXPECT_EQ(Count("AnalyticsLoaded"), 1) << "the splash is released without consent too";
    Seconds(4);
    EXPECT_EQ(world.activeSceneName(), "Menu");
    EXPECT_FALSE(network.hasUserConsent());
    // Refusing consent does not stop the ads: the SDK starts and loads are requested while the
    // network holds no user consent.
    EXPECT_TRUE(QXAdManager::Instance()->sdkLoaded);
    EXPECT_GT(Calls("LoadAd"), 0);
    // An event sent without consent must be dropped, not kept for later: the SDK has no starts and
    // its list stays empty.
    QXAnalyticsManager::Instance()->SendLevelStartEvent("Level 1");
    EXPECT_EQ(analytics.starts(), 0);
    EXPECT_TRUE(analytics.events().empty());
    EXPECT_FALSE(Qarvex::QXSDK::Instance()->AnalyticsObject);
}

TEST_F(ConsentStartupTest, LaterRunSkipsThePanelAndStartsAfterATenthOfASecond) {
    prefs.SetInt("START_POLICY_SHOWN", 1);
    prefs.SetInt("HAS_CONSENT", 1);
    Open();
    // Three frames are still short of the start delay; the further tenth of a second below takes
    // the run past it.
    Frames(3);
    EXPECT_EQ(Count("InitializeServices"), 0);
    Seconds(0.1f);
    EXPECT_THAT(events, ElementsAre("ShowSplashScreenAtStart", "InitializeServices", "AnalyticsLoaded"));
    EXPECT_EQ(Find("Privacy Canvas/Privacy Policy"), nullptr);
}

TEST_F(ConsentStartupTest, StartingOutsideTheSplashSceneRaisesNoSplash) {
    // The store is empty, so this is a first run, but one that begins in the menu without passing
    // through the splash scene.
    Open("Menu");
    Seconds(0.2f);
    EXPECT_THAT(events, ElementsAre("OpenPrivacyPolicy"));
    EXPECT_TRUE(Shown(kStartPanel)) << "the menu panel opens itself when built";
    // The Save button shows that this is the menu's form of the panel.
    EXPECT_NE(Find(kSave), nullptr);
}

TEST_F(ConsentStartupTest, AccountKeyNeverReachesTheRecords) {
    Open();
    // Set before the services start, so this is the key they hand to the network.
    Qarvex::QXSDK::Settings().AccountKey = "secret-key-0123456789";
    Seconds(0.2f);
    Tap(kAccept);
    Seconds(3);
    // Proves that the key did arrive; without this the search below would also pass if no key had
    // been set.
    EXPECT_TRUE(network.hasSdkKey());
    for (const auto& call : network.calls()) EXPECT_EQ(call.find("secret"), std::string::npos) << call;
    EXPECT_THAT(network.calls(), ::testing::Contains("SetSdkKey()"));
}

// Starts each test in the menu of a later run with consent stored as 1 and the privacy panel
// already open, so the first tap on the toggle means withdrawing consent.
struct MenuPanelTest : StartupFixture {
    void SetUp() override {
        prefs.SetInt("START_POLICY_SHOWN", 1);
        prefs.SetInt("HAS_CONSENT", 1);
        Open();
        Seconds(3);
        ASSERT_EQ(world.activeSceneName(), "Menu");
        // Drops the start-up's events. The press that follows raises OpenPrivacyPolicy, so a test
        // that opens the panel again sees that event twice.
        events.clear();
        PressPrivacy();
        ASSERT_TRUE(Shown(kStartPanel));
    }
};

TEST_F(MenuPanelTest, TogglingWithoutSavingOrSavingUnchangedRaisesNothing) {
    Tap(kConsentToggle);
    EXPECT_EQ(prefs.GetInt("HAS_CONSENT", -1), 1) << "menu toggles store nothing";
    Tap(kClose);
    EXPECT_FALSE(Shown(kStartPanel));
    EXPECT_EQ(prefs.GetInt("HAS_CONSENT", -1), 1);

    // The earlier tap was thrown away by closing, so the panel is back at the stored 1 and saving
    // it changes nothing.
    PressPrivacy();
    EXPECT_TRUE(Shown(kConsentMark)) << "reopening shows the stored choice";
    Tap(kSave);
    EXPECT_EQ(Count("ConsentStatusChanged"), 0);
    EXPECT_THAT(events, ElementsAre("OpenPrivacyPolicy", "OpenPrivacyPolicy"));
}

TEST_F(MenuPanelTest, SavingAChangedChoiceRaisesOnceAfterTheReportingSwitches) {
    bool toldBeforeEvent = false;
    QXEventManager::Instance()->ConsentStatusChanged.AddListener(
        [&] { toldBeforeEvent = !network.hasUserConsent() && !platform.usage.enabled; });
    Tap(kConsentToggle);
    Tap(kSave);
    EXPECT_EQ(Count("ConsentStatusChanged"), 1);
    // Checked before consent is given again, because the second save runs the listener once more
    // and overwrites the flag.
    EXPECT_TRUE(toldBeforeEvent);
    EXPECT_EQ(prefs.GetInt("HAS_CONSENT", -1), 0);
    EXPECT_FALSE(QXAnalyticsManager::Instance()->UseAnalytics);

    // Given again: analytics starts again and links the revenue reports.
    const int links = analytics.revenueLinks();
    PressPrivacy();
    Tap(kConsentToggle);
    Tap(kSave);
    EXPECT_EQ(Count("ConsentStatusChanged"), 2);
    EXPECT_TRUE(QXAnalyticsManager::Instance()->UseAnalytics);
    // Exactly one more link: none would lose the revenue reports after a new start, two would
    // count them double.
    EXPECT_EQ(analytics.revenueLinks(), links + 1);
    EXPECT_TRUE(Qarvex::QXSDK::Instance()->AnalyticsObject);
}

// SetUp has made the first request, so this press is the second.
TEST_F(MenuPanelTest, TwoRequestsBuildOnePanel) {
    PressPrivacy();
    Frames(1);
    int panels = 0;
    for (SceneObject* root : world.Roots())
        if (root->name() == "Privacy Canvas") panels += static_cast<int>(root->children().size());
    EXPECT_EQ(panels, 1);
}

TEST_F(MenuPanelTest, PolicyLinkOpensOnlyWebAddresses) {
    Tap(kLink);
    EXPECT_THAT(Opened(), ElementsAre(Qarvex::QXSDK::Settings().PrivacyPolicyURL));
    // Other schemes, an address with a space, plain text and a scheme without a host must each
    // leave the list of opened links at the one valid entry.
    for (const char* bad :
         {"file:///etc/passwd", "javascript:alert(1)", "https://x.example/a b", "; rm -rf ~", "http://"}) {
        Qarvex::QXSDK::Settings().PrivacyPolicyURL = bad;
        Tap(kLink);
    }
    EXPECT_EQ(Opened().size(), 1u);
}

TEST_F(MenuPanelTest, ConsentWithdrawnTwiceIsHarmless) {
    // Written straight to the store and followed by direct calls, so the handler is tested without
    // the panel. The second call finds analytics already off.
    prefs.SetInt("HAS_CONSENT", 0);
    auto* reports = QXAnalyticsManager::Instance();
    reports->ConsentStatusChanged();
    reports->ConsentStatusChanged();
    Frames(1);
    EXPECT_FALSE(reports->UseAnalytics);
    EXPECT_FALSE(Qarvex::QXSDK::Instance()->AnalyticsObject);
}

// The ad SDK's own consent flow, by where the network places the player and how the flow ends.
struct CmpCase {
    const char* name;
    UserGeography geography;
    bool flowFails;
    int flowsShown;   // over two creations of the manager
    int storedShown;  // "QX_CMP_shown" afterwards
};

struct CmpTest : StartupFixture, ::testing::WithParamInterface<CmpCase> {};

TEST_P(CmpTest, FlowRunsOnceForGdprPlayersAfterACompletedRun) {
    const CmpCase& c = GetParam();
    network.config().geography = c.geography;
    network.config().consentFlowFails = c.flowFails;
    Open("Menu");
    Frames(60);
    // Stands for a later visit to the menu: a new manager decides again, with the stored mark as
    // the first one left it.
    world.CreateObject("Second Menu").AddComponent<QXCMPManager>();
    Frames(60);
    EXPECT_EQ(Calls("ShowConsentFlow"), c.flowsShown);
    EXPECT_EQ(prefs.GetInt("QX_CMP_shown", 0), c.storedShown);
}

// A completed flow stores 1, so the second manager shows none: one flow in total. A failed flow
// stores nothing, so the second manager tries again: two flows and a mark of 0. Outside Gdpr
// neither manager shows a flow or stores a mark.
INSTANTIATE_TEST_SUITE_P(Cases, CmpTest,
                         ::testing::Values(CmpCase{"gdpr_completed", UserGeography::Gdpr, false, 1, 1},
                                           CmpCase{"gdpr_failing", UserGeography::Gdpr, true, 2, 0},
                                           CmpCase{"other_region", UserGeography::Other, false, 0, 0},
                                           CmpCase{"undetermined", UserGeography::Unknown, false, 0, 0}),
                         [](const ::testing::TestParamInfo<CmpCase>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
}  // namespace dh::testing
