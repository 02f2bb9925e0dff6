// Banner requests, including the ones that wait for the banner to load.

#include <gmock/gmock.h>

#include "service_fixture.h"

namespace dh::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The services run but no banner has loaded. The tests set IsBannerLoaded by hand in place of the
// network's load report.
struct BannerTest : ServiceFixture {
    void SetUp() override {
        ServiceFixture::SetUp();
        StartServices();
    }
};

// The click is reported even though no banner can be shown. The manager decides from its own
// loaded flag, so the network is not asked at all.
TEST_F(BannerTest, ShowBeforeLoadIsReportedFailed) {
    ads->ShowBannerAd();
    EXPECT_THAT(Reports(), ElementsAre("clicked banner banner-1", "failed_show banner banner-1"));
    EXPECT_THAT(network.calls(), IsEmpty());
}

TEST_F(BannerTest, ShowAfterLoadShowsThenReports) {
    ads->IsBannerLoaded = true;
    ads->ShowBannerAd();
    EXPECT_THAT(Reports(), ElementsAre("clicked banner banner-1", "show banner banner-1"));
    EXPECT_THAT(network.calls(), ElementsAre("ShowBanner(banner-1)"));
    EXPECT_TRUE(network.bannerVisible("banner-1"));
}

TEST_F(BannerTest, WhenAvailableShowsAtOnceIfLoaded) {
    ads->IsBannerLoaded = true;
    ads->ShowBannerAdWhenAvailable();
    EXPECT_THAT(network.calls(), ElementsAre("ShowBanner(banner-1)"));
    // With the banner loaded the request takes the direct path and starts no waiting routine.
    EXPECT_EQ(world.routines().liveRoutineCount(), 0u);
}

// Requests are not merged: each starts its own routine, so two requests give two ShowBanner calls
// and two pairs of reports. While they wait they report nothing, not even the click.
TEST_F(BannerTest, EachWaitingRequestShowsOnceWhenTheBannerLoads) {
    ads->ShowBannerAdWhenAvailable();
    ads->ShowBannerAdWhenAvailable();
    EXPECT_EQ(world.routines().liveRoutineCount(), 2u);
    Frames(30);
    EXPECT_THAT(Reports(), IsEmpty());

    ads->IsBannerLoaded = true;
    Frames(1);
    EXPECT_THAT(network.calls(), ElementsAre("ShowBanner(banner-1)", "ShowBanner(banner-1)"));
    EXPECT_THAT(Reports(), ElementsAre("clicked banner banner-1", "show banner banner-1",
                                       "clicked banner banner-1", "show banner banner-1"));
    EXPECT_EQ(world.routines().liveRoutineCount(), 0u);
    // More frames with the banner still loaded show that a finished request does not fire again.
    Frames(10);
    EXPECT_EQ(network.calls().size(), 2u);
}

// Hiding acts on the banner now and cancels nothing. A caller that hides while a request is
// waiting will still see the banner appear once it loads.
TEST_F(BannerTest, HideDoesNotStopAWaitingRequest) {
    ads->ShowBannerAdWhenAvailable();
    ads->HideBannerAd();
    EXPECT_THAT(network.calls(), ElementsAre("HideBanner(banner-1)"));
    ads->IsBannerLoaded = true;
    Frames(1);
    EXPECT_TRUE(network.bannerVisible("banner-1"));
}

// A banner that is already up can be taken down after its kind is switched off. Hiding still needs
// the ad SDK to have loaded.
TEST_F(BannerTest, HideIgnoresTheBannerSwitch) {
    ads->enableBannerAds = false;
    ads->HideBannerAd();
    EXPECT_THAT(network.calls(), ElementsAre("HideBanner(banner-1)"));
}

}  // namespace
}  // namespace dh::testing
