/*
 * Counts unscaled frame time, so a paused game still advances it, and turns a pending request into
 * one showing once ready.
 */
#include "platform/crosspromo/simulated_cross_promo.h"

#include "platform/core/world.h"

namespace dh {

void SimulatedCrossPromo::Advance(float seconds) {
    elapsed_ += seconds;
    if (requested_ && ready()) {
        requested_ = false;
        showing_ = true;
        ++timesShown_;
    }
}

void SimulatedCrossPromo::Input(World& world) {
    Advance(world.time().unscaledDeltaTime());
}

}  // namespace dh
