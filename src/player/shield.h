#pragma once
// A shield of either side. Its box volume is on only while its owner defends; blades and feet that
// meet it give feedback. The owner's own hit volume is off while it defends, so the blow does no
// damage.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "player/possesion.h"

namespace dh {

class Animator;
class BoxCollider;
class Enemy;
class Player;

class Shield : public Component {
  public:
    Ref<Player> player;  // own player (player shield) or the scene's player (enemy shield)
    Ref<Enemy> enemy;    // enemy shields only
    Ref<Animator> characterAnimator;
    Possesion possesion = Possesion::Player;
    Ref<BoxCollider> col;  // found on the shield object at start when unset

    void Start() override;
    void OnTriggerEnter(SceneObject& other) override;
};

}  // namespace dh
