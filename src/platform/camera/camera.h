#pragma once
// A camera the scene is seen through. Its pose is its object's transform. The main camera is the
// live, enabled one tagged "MainCamera", else the first live, enabled camera.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace dh {

class Transform;
class World;

class Camera : public Component {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    void Awake() override;

    // Vertical field of view in degrees.
    float fieldOfView = 60;

    // How the picture is drawn, apart from what the camera's pose means to the game: from the
    // pose of `viewPoint` when it resolves (a mount under the camera that a shake moves), else from
    // the camera's own; with `drawnFieldOfView` degrees when positive, else `fieldOfView`.
    ObjectRef viewPoint;
    float drawnFieldOfView = 0;
    const Transform& viewTransform() const;
    float viewFieldOfView() const { return drawnFieldOfView > 0 ? drawnFieldOfView : fieldOfView; }

    // Null when the world has no usable camera.
    static Camera* main(World& world);
};

}  // namespace dh
