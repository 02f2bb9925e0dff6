// The shop's screen as the menu builds it: every tile says what its item costs or needs and
// whether it is owned or equipped, a price the balance cannot pay says so, and a purchase is
// announced and shown on the tiles and the balance at once.

#include <gtest/gtest.h>

#include <string>

#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/icons.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_system.h"
#include "presentation/shop_notice.h"
#include "presentation/shop_status_view.h"
#include "scenes/control_names.h"
#include "scenes/game_scenes.h"

namespace dh {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct ShopScreen : ::testing::Test {
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs, &assets}, 3};

    void Open(int coins) {
        prefs.SetInt("START_POLICY_SHOWN", 1);
        prefs.SetInt("CheckForFirstTime", 0);
        prefs.SetInt("Coins", coins);
        UiSystem::Of(world).SetScreenSize({1280, 720});
        RegisterGameScenes(world);
        world.OpenFirstScene(kMenuSceneName);
        RunFor(0.2f);
        Tap("shop-open");
        RunFor(0.5f);  // the panel slides in
    }
    void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world.Step(kFrame);
    }
    void Tap(std::string_view control) {
        TapControl(world, ControlPath(control));
        RunFor(0.05f);
    }
    std::string Status(const char* control) {
        return world.FindObject(std::string(ControlPath(control)) + "/" + ShopStatusView::kStatusTextName)
            ->GetComponent<TextLabel>()
            ->text;
    }
    std::string StatusIcon(const char* control) {
        const Image* icon =
            world.FindObject(std::string(ControlPath(control)) + "/" + ShopStatusView::kStatusIconName)
                ->GetComponent<Image>();
        return icon->enabled() ? icon->sprite : "";
    }
    ShopNotice& Notice() { return *world.FindObjectOfType<ShopNotice>(); }
    std::string Balance() {
        return world.FindObject("Menu Canvas/Shop Panel/Shop Coins/Coins Text")
            ->GetComponent<TextLabel>()
            ->text;
    }
};

TEST_F(ShopScreen, TilesSayWhatEachItemCostsNeedsOrIs) {
    Open(100);
    struct Case {
        const char* tile;
        const char* text;
        const char* icon;
    };
    // From the catalogue: the first of each kind is owned and chosen; then a price, ads, both.
    for (const Case& c :
         {Case{"item:weapon:0", "Equipped", icons::kCheck}, Case{"item:weapon:1", "250", icons::kCoin},
          Case{"item:weapon:2", "0/3", icons::kVideo}, Case{"item:weapon:3", "1000", icons::kCoin},
          Case{"item:skin:0", "Equipped", icons::kCheck}, Case{"item:skin:2", "0/3", icons::kVideo}}) {
        EXPECT_EQ(Status(c.tile), c.text) << c.tile;
        EXPECT_EQ(StatusIcon(c.tile), c.icon) << c.tile;
    }
    EXPECT_EQ(Balance(), "100");
}

TEST_F(ShopScreen, APriceTheBalanceCannotPaySaysSoAndAPurchaseIsAnnounced) {
    Open(100);
    Tap("item:weapon:1");
    Tap("buy");
    EXPECT_TRUE(Notice().showing());
    EXPECT_EQ(Notice().message(), ShopNotice::kNotEnoughCoins);
    EXPECT_EQ(prefs.GetInt("Coins"), 100);
    EXPECT_EQ(Status("item:weapon:1"), "250");
    RunFor(2);
    EXPECT_FALSE(Notice().showing()) << "the message goes by itself";

    prefs.SetInt("Coins", 300);
    Tap("buy");
    EXPECT_EQ(Notice().message(), "Bought: Broadsword");
    EXPECT_EQ(prefs.GetInt("Coins"), 50);
    EXPECT_EQ(Balance(), "50");
    EXPECT_EQ(Status("item:weapon:1"), "Equipped");
    EXPECT_EQ(Status("item:weapon:0"), "Owned");
    EXPECT_EQ(StatusIcon("item:weapon:0"), "");
}

}  // namespace
}  // namespace dh
