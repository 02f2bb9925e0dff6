#pragma once
// A camera the scene is seen through. Its pose is its object's transform. The main camera is the
// live, enabled one tagged "MainCamera", else the first live, enabled camera.

#include "platform/core/component.h"

namespace dh {

class World;

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    void Awake() override;

    // Vertical field of view in degrees.
    float fieldOfView = 60;

    // Null when the world has no usable camera.
    static Camera* main(World& world);
};

}  // namespace dh
