#pragma once
// A plain look-at camera: after every frame step it turns its object towards `player` (world up).
// It only turns; camPos and turnSpeed are kept as scene data for a camera that also travels.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace dh {

class CameraMovement : public Component {
  public:
    ObjectRef camPos;
    float turnSpeed = 4;
    ObjectRef player;  // what the camera looks at

    void LateUpdate() override;
};

}  // namespace dh
