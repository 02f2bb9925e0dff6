// The shop of the menu: previews, choices, purchases and ad unlocks through its real controls.

#include <string>

#include "economy/saved_unlocks.h"
#include "economy/shop_item_attribute.h"
#include "platform/ui/image.h"
#include "shop_fixture.h"

namespace dh::testing {
namespace {

// Plays a player's visit to the menu's shop by tapping its real controls, then reads the result
// from the tiles, the buttons, the shown model and the saved settings. SetUp leaves each test with
// the shop open over the small catalogue; a test taps a tile first, because buy and watch-ad act
// on the item chosen last. Coin purchases finish within the tap. An ad unlock takes two steps: the
// tap starts the ad, and the reward counts only once AdEnds plays the network's report. Purchase
// runs the same fixture over a table of balances.
struct Shop : ShopFixture {
    void SetUp() override {
        OpenMenu();
        OpenShop();
    }
    // The SDK's report of how the rewarded ad in flight ended.
    void AdEnds(bool granted) {
        ads().SendRewardStatus(granted);
        Frame();
    }
};

TEST_F(Shop, StartShowsTheSavedChoiceWithTilesLockedAsAuthored) {
    EXPECT_TRUE(Shown("item:weapon:3"));
    // In the small catalogue only index 0 of each kind is authored unlocked, so the lock is
    // expected exactly when i is not 0.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Locked(ItemType::Weapon, i), i != 0) << "weapon " << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Locked(ItemType::Skin, i), i != 0) << "skin " << i;
    EXPECT_TRUE(Marked(ItemType::Weapon, 0));
    EXPECT_TRUE(Marked(ItemType::Skin, 0));
    EXPECT_EQ(ShownModel(), shop().characters[0].Get());
    EXPECT_EQ(Text("Menu Canvas/Shop Panel/Details/Selected Item Text"), "Stick");
    EXPECT_EQ(Text("Menu Canvas/Shop Panel/Pages/Weapons Page/Items/Item 2/Item Name"), "Rune");
    EXPECT_FALSE(Shown("buy"));
    EXPECT_FALSE(Shown("watch-ad"));
}

TEST_F(Shop, LockedSkinIsPreviewedAndTheSavedOneComesBack03sAfterClosing) {
    Tap("tab:skins");
    Tap("item:skin:1");
    EXPECT_EQ(ShownModel(), shop().characters[1].Get());
    EXPECT_EQ(Text("Menu Canvas/Shop Panel/Details/Selected Item Text"), "Ranger");
    const auto* health = world.FindObject("Menu Canvas/Shop Panel/Details/Character Stats/Health")
                             ->GetComponent<ShopItemAttribute>();
    // The 15 matches the health of skin 2, the highest in the small catalogue; changing either
    // skin's health there changes this fraction.
    EXPECT_FLOAT_EQ(health->image->fillAmount(), 0.5f);  // 7.5 of 15
    EXPECT_TRUE(Shown("buy"));
    EXPECT_EQ(Caption("buy"), "300");
    // A locked item is only previewed: the model and name change, but the saved choice must stay
    // at skin 0.
    EXPECT_EQ(prefs.GetInt("PlayerSkin"), 0);

    Tap("shop-close");
    // Tap already steps one frame, so 0.25 s more makes 16 frames, about 0.27 s after closing. The
    // 0.1 s below brings it to 22 frames, about 0.37 s, so the two checks sit on either side of
    // 0.3 s.
    RunFor(0.25f);
    EXPECT_EQ(ShownModel(), shop().characters[1].Get()) << "restored before 0.3 s";
    RunFor(0.1f);
    EXPECT_EQ(ShownModel(), shop().characters[0].Get());
    EXPECT_TRUE(Marked(ItemType::Skin, 0));
    EXPECT_FALSE(Marked(ItemType::Skin, 1));
    // This reads the button's own flag. Shown would also be false merely because a parent is
    // inactive, and would prove less.
    EXPECT_FALSE(Control("buy").activeSelf());
}

// One row of the purchase table. The control name in item must stand for the same tile as type and
// index, since the test taps the first and checks the other two.
struct PurchaseCase {
    const char* item;
    ItemType type;
    int index;
    int32_t balance;
    bool bought;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PurchaseCase; failures then show the row as words instead of raw bytes.
void PrintTo(const PurchaseCase& c, std::ostream* os) {
    *os << c.item << " with " << c.balance;
}

struct Purchase : Shop, ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(Purchase, NeedsTheCostAndMakesTheItemTheChoiceOfItsKind) {
    const PurchaseCase& c = GetParam();
    CoinManager::Instance(world)->SetTotalCoins(c.balance);
    Tap(c.type == ItemType::Skin ? "tab:skins" : "tab:weapons");
    Tap(c.item);
    Tap("buy");
    // The cost comes from the live catalogue, so a row gives only the balance: 1000 for weapon 1,
    // which costs 100, must leave 900, while a refused purchase must leave the balance whole.
    const int32_t cost = catalogue().items(c.type)[static_cast<size_t>(c.index)].cost;
    EXPECT_EQ(Coins(), c.bought ? c.balance - cost : c.balance);
    EXPECT_EQ(prefs.GetInt(std::string(SelectionKey(c.type))), c.bought ? c.index : 0);
    EXPECT_EQ(Locked(c.type, c.index), !c.bought);
    EXPECT_EQ(Shown("buy"), !c.bought);
    if (c.bought) {
        EXPECT_EQ(Text("Menu Canvas/Coins/Coins Text"), std::to_string(Coins()));
    }
}

// Weapon 3 costs 250, so the rows with 250 and 249 mark the edge: an exact balance buys, one coin
// less does not.
INSTANTIATE_TEST_SUITE_P(Shop, Purchase,
                         ::testing::Values(PurchaseCase{"item:weapon:3", ItemType::Weapon, 3, 250, true},
                                           PurchaseCase{"item:weapon:3", ItemType::Weapon, 3, 249, false},
                                           PurchaseCase{"item:weapon:1", ItemType::Weapon, 1, 1000, true},
                                           PurchaseCase{"item:skin:1", ItemType::Skin, 1, 300, true}),
                         [](const auto& test) {
                             // Test names must be unique and hold only letters, digits or
                             // underscores. The balance is part of the name because two rows share
                             // weapon 3: Weapon3With250 and Weapon3With249.
                             return std::string(test.param.type == ItemType::Skin ? "Skin" : "Weapon") +
                                    std::to_string(test.param.index) + "With" +
                                    std::to_string(test.param.balance);
                         });

TEST_F(Shop, BuyingTwiceChargesOnce) {
    CoinManager::Instance(world)->SetTotalCoins(1000);
    Tap("item:weapon:1");
    Tap("buy");
    shop().SelectItem(1, ItemType::Weapon);  // the buy button is hidden now; its handler still says no
    // Invoking the handler directly gets past the hidden button. A second charge would leave 800
    // instead of 900.
    Control("buy").GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(Coins(), 900);
}

TEST_F(Shop, ThreeGrantedAdsUnlockAndARefusedOneLeavesTheCount) {
    Tap("item:weapon:2");
    EXPECT_EQ(Caption("watch-ad"), "0/3");
    EXPECT_FALSE(Shown("buy"));

    struct Step {
        bool ready;
        bool granted;
        const char* label;
        bool locked;
    };
    // The second step has no ad ready, so the tap starts nothing, no report is played, and the
    // count must stay at 1/3. Its granted value is not used.
    for (const Step& step : {Step{true, true, "1/3", true}, Step{false, false, "1/3", true},
                             Step{true, true, "2/3", true}, Step{true, true, "3/3", false}}) {
        network->SetReady(AdKind::Rewarded, step.ready);
        Tap("watch-ad");
        if (step.ready) AdEnds(step.granted);
        // Caption also finds labels of inactive objects, so 3/3 can still be read after the last
        // ad has hidden the button.
        EXPECT_EQ(Caption("watch-ad"), step.label);
        EXPECT_EQ(Locked(ItemType::Weapon, 2), step.locked) << step.label;
    }
    EXPECT_FALSE(Shown("watch-ad"));
    // Weapon2 holds the number of ads watched for that item, while PlayerWeapon holds the chosen
    // index: the last ad both unlocks the weapon and selects it.
    EXPECT_EQ(prefs.GetInt("Weapon2"), 3);
    EXPECT_EQ(prefs.GetInt("PlayerWeapon"), 2);
}

TEST_F(Shop, AnAdClosedEarlyChangesNothing) {
    Tap("item:weapon:2");
    Tap("watch-ad");
    AdEnds(false);
    EXPECT_EQ(Caption("watch-ad"), "0/3");
    EXPECT_EQ(prefs.GetInt("Weapon2"), 0);
    EXPECT_TRUE(prefs.HasKey("Weapon2"));  // the count is written back unchanged
    EXPECT_TRUE(Locked(ItemType::Weapon, 2));
}

TEST_F(Shop, AdRewardGoesToTheItemItWasWatchedFor) {
    Tap("tab:skins");
    Tap("item:skin:2");
    Tap("watch-ad");
    Tap("item:skin:1");  // another tile tapped before the result came back
    AdEnds(true);
    EXPECT_EQ(prefs.GetInt("Skin2"), 1);
    EXPECT_EQ(prefs.GetInt("Skin1"), 0);
    // Skin 1 is sold for coins and asks for no ads, hence 0/0, even though the reward has just
    // been counted for skin 2.
    EXPECT_EQ(Caption("watch-ad"), "0/0") << "the label stays the shown item's";
}

// A second tap while the first ad is still on its way asks for nothing: the one reward that comes
// is counted once, and the button works again once the result is in.
TEST_F(Shop, ADoubleTapOnWatchAdKeepsTheRewardAndCountsItOnce) {
    Tap("item:weapon:2");
    Tap("watch-ad");
    Tap("watch-ad");
    AdEnds(true);
    EXPECT_EQ(prefs.GetInt("Weapon2"), 1);
    EXPECT_EQ(Caption("watch-ad"), "1/3");
    AdEnds(true);  // a stray second report finds nobody waiting
    EXPECT_EQ(prefs.GetInt("Weapon2"), 1);
    network->SetReady(AdKind::Rewarded, true);
    Tap("watch-ad");
    AdEnds(true);
    EXPECT_EQ(prefs.GetInt("Weapon2"), 2);
}

// A request that cannot be made (ads switched off, or no ad ready) leaves nothing waiting, so the
// button is not held up afterwards.
TEST_F(Shop, ARequestThatWasNeverMadeDoesNotHoldTheButton) {
    Tap("item:weapon:2");
    // The two failing taps have different causes: first rewarded ads are switched off, then they
    // are on again but no ad is ready. Neither is followed by AdEnds, because no ad was started.
    ads().enableRewardedAds = false;
    Tap("watch-ad");
    ads().enableRewardedAds = true;
    network->SetReady(AdKind::Rewarded, false);
    Tap("watch-ad");
    EXPECT_EQ(prefs.GetInt("Weapon2"), 0);
    network->SetReady(AdKind::Rewarded, true);
    Tap("watch-ad");
    AdEnds(true);
    EXPECT_EQ(prefs.GetInt("Weapon2"), 1);
}

TEST_F(Shop, TappingAnUnlockedItemSavesItAndASecondTapChangesNothing) {
    // Exactly the price of weapon 1, so the purchase leaves 0 coins and the later taps show that
    // an owned item can be chosen with an empty balance.
    CoinManager::Instance(world)->SetTotalCoins(100);
    Tap("item:weapon:1");
    Tap("buy");
    // Buying already made weapon 1 the choice. Moving to weapon 0 first gives the first tap in the
    // loop a real change to save.
    Tap("item:weapon:0");
    EXPECT_EQ(prefs.GetInt("PlayerWeapon"), 0);
    for (int tap = 0; tap < 2; ++tap) {
        Tap("item:weapon:1");
        EXPECT_EQ(prefs.GetInt("PlayerWeapon"), 1) << "tap " << tap;
        EXPECT_FALSE(Shown("buy"));
        EXPECT_FALSE(Shown("watch-ad"));
        EXPECT_TRUE(Marked(ItemType::Weapon, 1));
        EXPECT_FALSE(Marked(ItemType::Weapon, 0));
        EXPECT_EQ(Coins(), 0);
    }
}

TEST_F(Shop, TabsSwitchPageStatsAndName) {
    Tap("tab:skins");
    EXPECT_TRUE(Shown("item:skin:0"));
    EXPECT_FALSE(Shown("item:weapon:0"));
    EXPECT_TRUE(world.FindObject("Menu Canvas/Shop Panel/Details/Character Stats")->activeSelf());
    EXPECT_FALSE(world.FindObject("Menu Canvas/Shop Panel/Details/Weapon Stats")->activeSelf());
    EXPECT_EQ(Text("Menu Canvas/Shop Panel/Details/Selected Item Text"), "Squire");
    Tap("tab:weapons");
    EXPECT_TRUE(Shown("item:weapon:0"));
    EXPECT_EQ(Text("Menu Canvas/Shop Panel/Details/Selected Item Text"), "Stick");
}

TEST_F(Shop, BoughtAndAdUnlockedItemsStayUnlockedAfterARestart) {
    CoinManager::Instance(world)->SetTotalCoins(250);
    Tap("item:weapon:3");
    Tap("buy");
    Tap("tab:skins");
    Tap("item:skin:2");
    for (int ad = 0; ad < 2; ++ad) {
        network->SetReady(AdKind::Rewarded, true);  // a shown ad is used up
        Tap("watch-ad");
        AdEnds(true);
    }
    EXPECT_TRUE(prefs.HasKey(UnlockedKey(ItemType::Weapon, 3)));

    // The second world shares only the log and the saved settings with the first. OpenMenuIn puts
    // the authored locks back into its catalogue before the scene is built, so an open tile can
    // only come from what was saved.
    AssetLibrary freshAssets{DUELHALL_SOURCE_DIR "/assets"};
    World again{{log, prefs, &freshAssets}, 7};
    OpenMenuIn(again);
    again.Step(kFrame);
    // Both worlds are alive here, so the manager must be looked up by world; this local hides the
    // fixture's shop(), which belongs to the first one.
    ShopManager& shop = *ShopManager::Instance(again);
    EXPECT_FALSE(shop.Tile(ItemType::Weapon, 3)->Find(ShopItem::kLockImageName)->activeSelf());
    EXPECT_FALSE(shop.Tile(ItemType::Skin, 2)->Find(ShopItem::kLockImageName)->activeSelf());
    // Weapon 1 was never bought; its lock shows that the restart opens only what was earned.
    EXPECT_TRUE(shop.Tile(ItemType::Weapon, 1)->Find(ShopItem::kLockImageName)->activeSelf());
    EXPECT_EQ(shop.selectedWeaponIndex(), 3);
    EXPECT_EQ(shop.selectedCharacterIndex(), 2);
    EXPECT_TRUE(ShopCatalogue::Of(again).weaponsShopData[3].isUnlocked);
}

}  // namespace
}  // namespace dh::testing
