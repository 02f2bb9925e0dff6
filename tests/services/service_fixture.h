#pragma once
// A world with the service objects built, a simulated ad network and a recording analytics SDK,
// and a way to start the services as the start-up will.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/simulated_ad_network.h"
#include "platform/analytics/recording_analytics.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "scenes/services/service_root_builder.h"
#include "services/qx_ad_manager.h"
#include "services/qx_analytics_manager.h"

namespace dh::testing {

struct ServiceFixture : ::testing::Test {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    SimulatedAdNetwork network;
    RecordingAnalytics analytics;
    QXAdManager* ads = nullptr;
    QXAnalyticsManager* reports = nullptr;

    void SetUp() override {
        BuildServiceObjects(world);
        ads = QXAdManager::Instance();
        reports = QXAnalyticsManager::Instance();
        ASSERT_NE(ads, nullptr);
        ASSERT_NE(reports, nullptr);
        // Past the root's delayed start check (0.1 s), so the tests see only what they start.
        Frames(8);
    }

    static QXAdSettings Settings() {
        QXAdSettings s;
        s.BannerID = "banner-1";
        s.InterstitialID = "inter-1";
        s.RewardedID = "rewarded-1";
        s.AppOpenID = "appopen-1";
        return s;
    }

    // Everything the start-up does except setting sdkLoaded.
    void AttachServices(const QXAdSettings& settings = Settings()) {
        ads->AttachNetwork(&network);
        ads->ApplySettings(settings);
        reports->AttachSdk(&analytics);
        reports->ApplySettings(settings);
        reports->UseAnalytics = true;
    }
    void StartServices(const QXAdSettings& settings = Settings()) {
        AttachServices(settings);
        ads->sdkLoaded = true;
    }

    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }

    // Ad events as "action type placement", progression events as "status level".
    std::vector<std::string> Reports() const {
        std::vector<std::string> out;
        for (const AnalyticsEvent& e : analytics.events()) {
            if (e.kind == AnalyticsEvent::Kind::Progression)
                out.push_back(std::string(ProgressionStatusName(e.status)) + " " + e.levelId);
            else
                out.push_back(std::string(AdActionName(e.action)) + " " +
                              std::string(AnalyticsAdTypeName(e.adType)) + " " + e.placement);
        }
        return out;
    }
};

}  // namespace dh::testing
