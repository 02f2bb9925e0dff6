#pragma once
// Keeps a world-space label facing the way the main camera looks, so it reads straight on and
// stays parallel to the screen. The camera is taken once, when the label starts.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace dh {

class UIFaceCamera : public Component {
  public:
    void Start() override;
    // Late, so a camera turned during this frame's steps is already in place.
    void LateUpdate() override;

  private:
    ObjectRef cameraPos;  // the main camera's object
};

}  // namespace dh
