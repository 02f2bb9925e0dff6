#pragma once
// How the battle camera frames the picture, drawn only: the slow-motion zoom the game asks of the
// follow camera's lens shows at `zoomShare` of its depth, so four enemies on screen never
// disorient; and on a portrait screen the view widens until it is at least
// `portraitHorizontalFieldOfView` across (scaled with the zoom), so the nearest enemies at the
// player's sides stay in the picture. The lens keeps the game's values.

#include "platform/core/component.h"
#include "presentation/battle_feel.h"

namespace dh {

class BattleFraming : public Component {
  public:
    BattleFeel feel;  // set by the builder

    void Start() override;
    void LateUpdate() override;

    // The vertical field of view drawn for a lens of `lensFov` on a screen of `aspect` (w / h),
    // when the lens's resting field of view is `restFov`.
    static float DrawnFieldOfView(const BattleFeel& feel, float restFov, float lensFov, float aspect);

  private:
    float restFov_ = 0;
};

}  // namespace dh
