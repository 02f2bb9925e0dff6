#pragma once
// A screenshot aid: pressing A fires one of the animation triggers "Anim1" to "Anim4" at random
// on its object's animation controller, to pose a character for a picture.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace dh {

class Animator;

class ScreenshotAnimController : public Component {
  public:
    void Start() override;
    void Update() override;

  private:
    Ref<Animator> _anim;
};

}  // namespace dh
