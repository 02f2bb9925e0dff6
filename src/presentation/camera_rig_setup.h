#pragma once
// Points the battle's follow camera at the spawned player and makes it reachable for the
// slow-motion effects, which narrow and widen vcam's field of view. Everything runs at start, not
// at creation: the level manager spawns the player in its own start, which comes first.

#include "platform/camera/virtual_camera.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/single_instance.h"

namespace dh {

class CameraRigSetup : public Component, public SingleInstance<CameraRigSetup> {
  public:
    Ref<VirtualCamera> vcam;  // the virtual camera on this object

    void Start() override;
};

}  // namespace dh
