/*
 * Keeps sparks and rings in fixed arrays whose live entries fill the front, so the counts alone
 * mark what is drawn. AfterUpdate passes the unscaled frame time to Advance, which ages, moves and
 * removes sparks; rings stay until they are cleared.
 */
#include "platform/render/effect_layer.h"

#include "platform/core/world.h"

namespace dh {

EffectLayer& EffectLayer::Of(World& world) {
    if (EffectLayer* layer = world.GetSystem<EffectLayer>()) return *layer;
    return world.AddSystem<EffectLayer>();
}

EffectLayer* EffectLayer::Find(World& world) {
    return world.GetSystem<EffectLayer>();
}

void EffectLayer::EmitSpark(const Spark& spark) {
    // Written as a negation so that a NaN life is refused too.
    if (!(spark.life > 0)) return;
    if (sparkCount_ < kMaxSparks) {
        sparks_[sparkCount_++] = spark;
        return;
    }
    // Full: the slots are replaced in turn, which takes the oldest ones first.
    sparks_[nextReplaced_] = spark;
    nextReplaced_ = (nextReplaced_ + 1) % kMaxSparks;
}

void EffectLayer::AddRing(const GroundRing& ring) {
    // Rings beyond kMaxRings are ignored.
    if (ringCount_ < kMaxRings) rings_[ringCount_++] = ring;
}

void EffectLayer::AfterUpdate(World& world) {
    Advance(world.time().unscaledDeltaTime());
}

void EffectLayer::Advance(float seconds) {
    if (!(seconds > 0)) return;
    size_t i = 0;
    while (i < sparkCount_) {
        Spark& s = sparks_[i];
        s.age += seconds;
        if (s.age >= s.life) {
            // Swap-remove: order does not matter for additive sparks.
            s = sparks_[--sparkCount_];
            // The index stays put, so the spark just moved into this slot is aged in the same
            // pass.
            continue;
        }
        s.velocity.y -= gravity * seconds;
        s.position += s.velocity * seconds;
        ++i;
    }
    if (nextReplaced_ >= sparkCount_) nextReplaced_ = 0;
}

}  // namespace dh
