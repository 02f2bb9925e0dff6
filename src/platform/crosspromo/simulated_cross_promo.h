#pragma once
// A local stand-in for the cross-promotion popup: "ready" a short while after start, shown then if
// it was asked for, closed by a tap (Close). Runs on the world's unscaled time as a world system.

#include "platform/core/world_system.h"
#include "platform/crosspromo/cross_promo.h"

namespace dh {

class SimulatedCrossPromo : public CrossPromo, public WorldSystem {
  public:
    explicit SimulatedCrossPromo(float readySeconds = 1.0f) : readySeconds_(readySeconds) {}

    void ShowWhenReady() override { requested_ = true; }
    void Advance(float seconds);
    void Input(World& world) override;
    void Close() { showing_ = false; }

    bool ready() const { return elapsed_ >= readySeconds_; }
    bool requested() const { return requested_; }
    bool showing() const { return showing_; }
    int timesShown() const { return timesShown_; }

  private:
    float readySeconds_;
    float elapsed_ = 0;
    bool requested_ = false;
    bool showing_ = false;
    int timesShown_ = 0;
};

}  // namespace dh
