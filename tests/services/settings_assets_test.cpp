// The two service settings assets: the shipped files load, a missing field takes its default,
// and bad data is an error naming the file and the field.

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "platform/assets/asset_error.h"
#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "services/qx_sdk.h"
#include "services/qx_sdk_settings.h"
#include "services/qx_sdk_ui_settings.h"

namespace dh::testing {
namespace {

using ::testing::HasSubstr;

// Loads the service settings through the asset library, first from the game's own files and then
// from small broken ones written to a temporary folder. A broken file must raise an AssetError
// that names both the resource and the field, so the mistake can be found from the message. The
// last test covers Settings in a world without a root, where changes last as long as that world.
TEST(SettingsAssetsTest, ShippedFilesLoadWithTheGamesIdsAndTheDefaultLook) {
    AssetLibrary assets(DUELHALL_SOURCE_DIR "/assets");
    const auto& s = assets.Get<QXSDK_Settings>(kServiceSettingsResource);
    EXPECT_TRUE(s.enableAds);
    EXPECT_FALSE(s.BannerID.empty());
    EXPECT_FALSE(s.InterstitialID.empty());
    EXPECT_EQ(s.appOpenCooldown, 150);
    EXPECT_EQ(s.InterstitialRetries, 10);
    EXPECT_TRUE(s.PrivacyPolicyURL.starts_with("https://"));
    const auto& ui = assets.Get<QXSDKUISettings>(kServiceUISettingsResource);
    EXPECT_EQ(ui.PrivacyDialogBGColor, (Color{0.85490197f, 0.64705884f, 0.1254902f, 1}));
    EXPECT_EQ(ui.SplashProgressBarFillColor, (Color{0, 0.3596484f, 0.7490198f, 1}));
    EXPECT_TRUE(ui.SplashScreenGameLogo.empty());
}

struct BadAsset {
    const char* name;
    const char* resource;
    const char* text;
    // The text the message must contain; for a misspelt key this is the wrong spelling as written
    // in the file.
    const char* field;
};

struct SettingsErrorTest : ::testing::TestWithParam<BadAsset> {};

TEST_P(SettingsErrorTest, NamesFileAndField) {
    const BadAsset& c = GetParam();
    const auto root = std::filesystem::temp_directory_path() /
                      ("duelhall-qxsdk-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                       "-" + c.name);
    // Needed first, as opening an output file does not create its folder.
    std::filesystem::create_directories(root / "QXSDK");
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the library reads it.
    std::ofstream(root / (std::string(c.resource) + ".json")) << c.text;
    AssetLibrary assets(root);
    try {
        // The type has to match the resource, since the two assets have different fields. The
        // string_view makes this a comparison of text, not of pointers.
        if (std::string_view(c.resource) == kServiceSettingsResource)
            assets.Get<QXSDK_Settings>(c.resource);
        else
            assets.Get<QXSDKUISettings>(c.resource);
        // Reached when the load raises nothing. It records the failure without leaving the test,
        // so the folder is still removed.
        ADD_FAILURE() << "no error for " << c.text;
    } catch (const AssetError& e) {
        EXPECT_THAT(e.what(), HasSubstr(c.resource));
        EXPECT_THAT(e.what(), HasSubstr(c.field));
    }
    std::filesystem::remove_all(root);
}

// In order: an unknown key, a number for a text, a position outside the accepted values, a
// negative time, a colour part above 1, a colour with three parts instead of four, and a picture
// name that climbs out of its folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsErrorTest,
    ::testing::Values(
        BadAsset{"misspelt", kServiceSettingsResource, R"({"enableAd": true})", "enableAd"},
        BadAsset{"wrong_type", kServiceSettingsResource, R"({"BannerID": 7})", "BannerID"},
        BadAsset{"position", kServiceSettingsResource, R"({"BannerPosition": 9})", "BannerPosition"},
        BadAsset{"cooldown", kServiceSettingsResource, R"({"appOpenCooldown": -1})", "appOpenCooldown"},
        BadAsset{"colour_range", kServiceUISettingsResource, R"({"PrivacyTextColor": [0, 0, 2, 1]})",
                 "PrivacyTextColor"},
        BadAsset{"colour_size", kServiceUISettingsResource, R"({"SplashScreenBGColor": [1, 1, 1]})",
                 "SplashScreenBGColor"},
        BadAsset{"picture_name", kServiceUISettingsResource, R"({"SplashScreenGameLogo": "../x"})",
                 "SplashScreenGameLogo"}),
    [](const ::testing::TestParamInfo<BadAsset>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace dh::testing

namespace dh::testing {
namespace {

// A world with neither a service root nor data reads the defaults; what a caller changed in them
// holds across calls in that world, and a new world starts from the defaults again.
TEST(SettingsAssetsTest, DefaultsWithoutARootHoldWithinAWorldOnly) {
    Log log;
    MemoryKeyValueStore prefs;
    {
        // The inner block ends this world before the next one is made.
        World world{{log, prefs}, 1};
        QXSDK_Settings& read = Qarvex::QXSDK::Settings();
        EXPECT_EQ(read.InterstitialRetries, QXSDK_Settings{}.InterstitialRetries);
        read.InterstitialRetries = 99;
        EXPECT_EQ(Qarvex::QXSDK::Settings().InterstitialRetries, 99);
        // Both the held reference and a new call see 99, so Settings returns the same object and
        // not a copy.
        EXPECT_EQ(read.InterstitialRetries, 99);
    }
    // Uses the same log and store as before, so the return to the defaults comes from the new
    // world alone.
    World next{{log, prefs}, 2};
    EXPECT_EQ(Qarvex::QXSDK::Settings().InterstitialRetries, QXSDK_Settings{}.InterstitialRetries);
}

}  // namespace
}  // namespace dh::testing
