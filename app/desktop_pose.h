#pragma once
// How the fighters' states read on screen. The characters are simple shapes without limbs, so
// each animation state gets a whole-body pose drawn over the real transform: strikes twist the
// body (and the sword with it), a kick leans back, the guard crouches, a hit recoils, a dodge
// rolls aside, death falls over, running bobs. Only the drawing changes; the world does not.

#include "platform/gl/gl_scene_pass.h"

namespace dh {

class CharacterPoses final : public gl::PoseSource {
public:
    bool PoseOf(const MeshRenderer& renderer, gl::DrawPose& pose) override;
};

}  // namespace dh
