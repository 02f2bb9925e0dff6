#pragma once
// The root of the publisher service layer: one per run, kept across scene loads (a later copy
// removes its whole object at creation). It hands out the two settings assets and, a tenth of a
// second after it starts, either starts the services (the first-run privacy panel was accepted in
// an earlier run) or asks for that panel; in the splash scene it raises the loading splash first.

#include <string>

#include "platform/core/ref.h"
#include "services/keep_first_service_root.h"
#include "services/qx_sdk_settings.h"
#include "services/qx_sdk_ui_settings.h"

namespace dh::Qarvex {

inline constexpr const char* kStartPolicyShownKey = "START_POLICY_SHOWN";

class QXSDK : public KeepFirstServiceRoot {
  public:
    void Start() override;
    const OperationTable* Operations() const override;

    std::string qxsdk_version = "2.0.2";
    // The analytics SDK's live object; created and destroyed by the analytics manager.
    ObjectRef AnalyticsObject;

    static QXSDK* Instance();
    static QXSDK* Instance(const World& world);
    // The settings assets of the current world, read anew on each call. A world without an asset
    // library (or without the files) reads the defaults, held by the root so a run can change them.
    static QXSDK_Settings& Settings();
    static QXSDKUISettings& UISettings();

    // Raises the first service events; run once, 0.1 s of game time after the root starts (a
    // delayed call rather than a routine: nothing needs to wait inside it).
    void DelayedStartCheck();

  private:
    QXSDK_Settings defaultSettings_;
    QXSDKUISettings defaultUISettings_;
};

}  // namespace dh::Qarvex
