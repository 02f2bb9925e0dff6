#pragma once
// A camera placement that the rig applies to the main camera while it is the live one: it stands
// at its follow target plus an offset (eased by damping if set), turns to face its look-at target,
// and brings its lens. The rig moves this object's own transform too, so its pose is always the
// one it gave the main camera. Without a follow target it stays where it is; without a look-at
// target it keeps its own rotation. A target that is destroyed counts as none.
//
// Of the enabled virtual cameras on active objects, the highest priority is live; on a tie the one
// made later. A camera that becomes live cuts in at once (no blend, no damping on that frame).

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace dh {

struct Lens {
    float fieldOfView = 60;  // vertical, degrees
};

enum class FollowSpace {
    World,   // the offset is in world axes
    Target,  // the offset turns with the follow target
};

class VirtualCamera : public Component {
  public:
    void Awake() override;

    ObjectRef follow;
    ObjectRef lookAt;
    Lens lens;
    Vec3 followOffset{0, 0, -10};
    FollowSpace followSpace = FollowSpace::World;
    // Seconds of game time to close most (99%) of the way to a moved follow point; 0 follows at once.
    float damping = 0;
    int priority = 10;

  private:
    friend class CameraRigSystem;
    // Places this object for the frame; `cut` skips damping.
    void UpdatePose(float dt, bool cut);
};

}  // namespace dh
