#pragma once
// Keeps a world-space label facing the way the main camera looks, so it reads straight on and
// stays parallel to the screen. The camera is taken once, when the label starts.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace dh {

class UIFaceCamera : public Component {
  public:
    void Start() override;
    // Late, so a camera turned during this frame's steps is already in place.
    void LateUpdate() override;

  private:
    // The look written last, the rotation of what the label hangs from then, and the label's own
    // rotation it gave (quaternions only: no padding).
    struct Facing {
        Quat look, held, local;
    };

    ObjectRef cameraPos;  // the main camera's object
    Facing facing_{};
    bool faced_ = false;
};

}  // namespace dh
