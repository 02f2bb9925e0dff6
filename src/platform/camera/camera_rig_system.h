#pragma once
// Knows the world's cameras and virtual cameras, and after the late frame step lets the live
// virtual camera place the main camera: position, rotation and field of view. Damping runs on game
// time, so it holds still while the game is paused.

#include <vector>

#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/ref.h"
#include "platform/core/world_system.h"

namespace dh {

class World;

class CameraRigSystem final : public WorldSystem {
  public:
    CameraRigSystem();

    // The world's camera rig, added on first use.
    static CameraRigSystem& Of(World& world);

    Camera* MainCamera() const;
    // The virtual camera that drives the main camera now, if any.
    VirtualCamera* LiveCamera() const;

    void AfterLateUpdate(World& world) override;

  private:
    friend class Camera;
    friend class VirtualCamera;
    void Register(Camera& camera) { cameras_.emplace_back(&camera); }
    void Register(VirtualCamera& camera) { virtualCameras_.emplace_back(&camera); }

    // Registration order (creation order) decides ties, so gone entries are dropped in place.
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<VirtualCamera>> virtualCameras_;
    Ref<VirtualCamera> lastLive_;
};

}  // namespace dh
