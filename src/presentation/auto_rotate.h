#pragma once
// Moves and turns its object at constant rates per second of game time (so a paused game holds it
// still): first the move, then the turn, each along world axes or the object's own.

#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace dh {

struct RotData {
    enum class Space { World, Self };

    // Per second: a distance for moves, angles in degrees about x, y, z for turns.
    Vec3 offset{0, 0, 0};
    Space rotationSpace = Space::Self;
};

class AutoRotate : public Component {
  public:
    RotData moveScale;
    RotData rotateScale;

    void Update() override;
};

}  // namespace dh
