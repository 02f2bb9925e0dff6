#pragma once
// The battle's slow motion: the global time scale and the follow camera's field of view, pulled
// towards a target once per physics step (the enemies' slow-downs towards 0.3 and 40 and their
// returns, the defence control's return, towards 1 and 60).
//
// Pulls do not run side by side: the one asked for last takes over and the earlier ones stop at
// their next step. Two pulls the opposite way would otherwise settle between their targets and
// never reach either bound, leaving the battle in slow motion for good; as every slow-down is
// followed by its return, the last pull is always a return, and it ends with the time scale at 1
// and the field of view at 60.
//
// A slow-down ends once the time scale is at or below its target; a return once the time scale has
// reached 1 and the field of view its rest value (the last hundredth snaps to it).

#include <cstdint>

#include "platform/core/routine.h"
#include "platform/core/world_system.h"

namespace dh {

class World;

class SlowMotion final : public WorldSystem {
  public:
    static constexpr float kSlowTimeScale = 0.3f, kNormalTimeScale = 1.0f;
    static constexpr float kSlowFieldOfView = 40, kNormalFieldOfView = 60;
    static constexpr float kFieldOfViewRate = 24, kTimeScaleRate = 44;  // per second, of the gap

    static SlowMotion& Of(World& world);

    // Routines to start on the component that asks (they stop with it).
    static Routine SlowDown(World& world);
    static Routine Return(World& world);

  private:
    static Routine Pull(World& world, bool slowDown);
    uint32_t latest_ = 0;  // the pull asked for last
};

}  // namespace dh
