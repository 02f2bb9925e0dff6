#pragma once
// The real "Menu" scene over the game's assets, selling a small catalogue of the test's own
// (written into the world's live catalogue before the scene is built). The ad manager is attached
// to a simulated network with a rewarded ad ready; a test plays the SDK's report of how the ad
// ended through SendRewardStatus. Controls are tapped by their short names.

#include <gtest/gtest.h>
#include <cmath>

#include <string>
#include <string_view>

#include "economy/coin_manager.h"
#include "economy/shop_catalogue.h"
#include "economy/shop_item.h"
#include "economy/shop_manager.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_driver.h"
#include "presentation/menu.h"
#include "scenes/control_names.h"
#include "scenes/game_scenes.h"
#include "services/qx_ad_manager.h"

namespace dh::testing {

// Weapons: 0 free, 1 costs 100, 2 three ads, 3 costs 250. Skins: 0 free, 1 costs 300, 2 costs 50 or two ads.
inline ShopCatalogue SmallCatalogue() {
    ShopCatalogue c;
    auto item = [](ItemType type, int index, const char* name, int cost, int ads, bool unlocked) {
        ShopItemData d;
        d.itemType = type;
        d.index = index;
        d.itemName = name;
        d.cost = cost;
        d.adsToWatch = ads;
        d.isUnlocked = unlocked;
        return d;
    };
    c.weaponsShopData = {
        item(ItemType::Weapon, 0, "Stick", 0, 0, true), item(ItemType::Weapon, 1, "Blade", 100, 0, false),
        item(ItemType::Weapon, 2, "Rune", 0, 3, false), item(ItemType::Weapon, 3, "Fang", 250, 0, false)};
    c.weaponsData = {
        {"Stick", 0, 1, 0.5f}, {"Blade", 1, 2.5f, 0.5f}, {"Rune", 2, 5, 0.5f}, {"Fang", 3, 4, 0.5f}};
    c.charactersShopData = {item(ItemType::Skin, 0, "Squire", 0, 0, true),
                            item(ItemType::Skin, 1, "Ranger", 300, 0, false),
                            item(ItemType::Skin, 2, "Monk", 50, 2, false)};
    c.characterData = {{10, 10}, {7.5f, 15}, {15, 3}};
    return c;
}

struct ShopFixture : ::testing::Test {
    static constexpr float kFrame = 1.0f / 60.0f;

    Log log;
    MemoryKeyValueStore prefs;
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    SimulatedAdNetwork adNetwork;  // outlives the world's ad manager
    World world{{log, prefs, &assets}, 7};
    SimulatedAdNetwork* network = &adNetwork;

    void OpenMenu() {
        OpenMenuIn(world);
        QXAdManager& ads = this->ads();

        ads.AttachNetwork(network);
        ads.sdkLoaded = true;
        ads.enableAds = true;
        ads.enableRewardedAds = true;
        ads.rewardedAdUnitId = "rewarded";
        network->SetReady(AdKind::Rewarded, true);
        Frame();
    }
    // The menu of a world over the small catalogue, after its first frame. A second world over
    // its own asset library and the same saved settings is the app started again.
    static void OpenMenuIn(World& w) {
        // A player who accepted the first-run privacy panel at the splash: it does not cover the menu.
        w.prefs().SetInt("START_POLICY_SHOWN", 1);
        ShopCatalogue::Of(w) = SmallCatalogue();
        RegisterGameScenes(w);
        w.OpenFirstScene(kMenuSceneName);
    }
    void OpenShop() {
        Tap("shop-open");
        RunFor(0.5f);
    }

    void Frame() { world.Step(kFrame); }
    void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) Frame();
    }
    void Tap(std::string_view control) {
        const std::string path = ControlPath(control);
        ASSERT_FALSE(path.empty()) << control;
        TapControl(world, path);
        Frame();
    }

    QXAdManager& ads() { return *QXAdManager::Instance(world); }
    ShopManager& shop() { return *ShopManager::Instance(world); }
    ShopCatalogue& catalogue() { return ShopCatalogue::Of(world); }
    SceneObject& Control(std::string_view name) { return *world.FindObject(ControlPath(name)); }
    bool Shown(std::string_view name) { return Control(name).activeInHierarchy(); }
    std::string Caption(std::string_view name) {
        return Control(name).GetComponentInChildren<TextLabel>(true)->text;
    }
    std::string Text(std::string_view path) {
        return world.FindObject(path)->GetComponent<TextLabel>()->text;
    }
    bool Locked(ItemType type, int index) {
        return shop().Tile(type, index)->Find(ShopItem::kLockImageName)->activeSelf();
    }
    bool Marked(ItemType type, int index) {
        return shop().Tile(type, index)->Find(ShopItem::kSelectionUIName)->activeSelf();
    }
    int32_t Coins() { return prefs.GetInt(kCoinsKey); }
    SceneObject* ShownModel() {
        for (const ObjectRef& model : shop().characters)
            if (model->activeSelf()) return model.Get();
        return nullptr;
    }
};

}  // namespace dh::testing
