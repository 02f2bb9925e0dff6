#pragma once
// Keeps the player in sight: whatever part of the arena (a wall, a pillar, a block) stands
// between the follow camera and the player is not drawn, and is drawn again once the view is
// clear. It works from where the camera stands in this frame: the virtual camera tells it once
// the main camera has been placed, before the frame is drawn. The pieces are found by a ray cast
// from the player's chest to the camera against the arena's solid volumes.

#include <array>
#include <cstddef>

#include "platform/camera/virtual_camera.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/mesh_renderer.h"

namespace dh {

class CameraWallFade : public Component {
  public:
    // Height above the player's feet that must stay in sight.
    static constexpr float kSightHeight = 1.0f;
    // At most this many pieces are hidden at once.
    static constexpr size_t kMaxHidden = 16;

    Ref<VirtualCamera> vcam;  // found on the same object at start when not set

    void Start() override;
    void OnDestroy() override;

    // Hides what stands between the camera and the look-at target now, shows what no longer does.
    void Refresh();
    size_t hiddenCount() const { return hiddenCount_; }

  private:
    bool IsArenaPiece(const SceneObject& object) const;
    void ShowAll();

    std::array<Ref<MeshRenderer>, kMaxHidden> hidden_{};
    size_t hiddenCount_ = 0;
    std::array<Ref<MeshRenderer>, kMaxHidden> found_{};
};

}  // namespace dh
