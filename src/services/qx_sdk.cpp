#include "services/qx_sdk.h"

#include <stdexcept>

#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/prefs/key_value_store.h"
#include "services/qx_event_manager.h"

namespace dh::Qarvex {

namespace {

constexpr const char* kSplashScene = "QX_SplashScreen";

AssetLibrary* AssetsOf(World& world) {
    try {
        return &world.assets();
    } catch (const std::logic_error&) {
        return nullptr;  // a world made without data assets (tests, tools)
    }
}

template <class T>
T& Load(const char* resource, T QXSDK::*fallback) {
    World* world = World::Current();
    if (world) {
        if (AssetLibrary* assets = AssetsOf(*world); assets && assets->Exists(resource))
            return assets->Get<T>(resource);
    }
    if (QXSDK* root = world ? QXSDK::Instance(*world) : nullptr) return root->*fallback;
    // No root: the defaults of the calling world, made fresh for each world and then kept, so a
    // reference a caller holds stays what it read.
    struct WorldDefaults {
        uint32_t world = 0;
        T value;
    };
    static thread_local WorldDefaults defaults;
    const uint32_t key = world ? world->key() : 0;
    if (defaults.world != key) defaults = {key, T{}};
    return defaults.value;
}

}  // namespace

QXSDK* QXSDK::Instance() {
    // Gives null when there is no root or the kept root is of another type, so callers must check.
    return dynamic_cast<QXSDK*>(KeepFirstServiceRoot::Instance());
}

QXSDK* QXSDK::Instance(const World& world) {
    return dynamic_cast<QXSDK*>(KeepFirstServiceRoot::Instance(world));
}

QXSDK_Settings& QXSDK::Settings() {
    return Load(kServiceSettingsResource, &QXSDK::defaultSettings_);
}

QXSDKUISettings& QXSDK::UISettings() {
    return Load(kServiceUISettingsResource, &QXSDK::defaultUISettings_);
}

const OperationTable* QXSDK::Operations() const {
    // The name must match the one passed to Invoke in Start.
    static const OperationTable table{{"DelayedStartCheck", Op<&QXSDK::DelayedStartCheck>}};
    return &table;
}

void QXSDK::Start() {
    // By then every service component of the scene has added its hub handlers as it started.
    if (KeepFirstServiceRoot::Instance(world()) == this) Invoke("DelayedStartCheck", 0.1f);
}

void QXSDK::DelayedStartCheck() {
    QXEventManager* hub = QXEventManager::Instance(world());
    if (!hub) return;
    if (world().activeSceneName() == kSplashScene) hub->ShowSplashScreenAtStart.Invoke();
    if (world().prefs().GetInt(kStartPolicyShownKey, 0) != 0)
        hub->InitializeServices.Invoke();
    else
        hub->OpenPrivacyPolicy.Invoke();
}

}  // namespace dh::Qarvex
