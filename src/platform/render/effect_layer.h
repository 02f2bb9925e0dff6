#pragma once
// Drawn-only effects that are no objects of the world: sparks that fly and fade, rings on the
// ground, and a tint at the screen's edges. The game hands them in; a renderer draws them over the
// scene and under the interface. Nothing here is read back by anything else, so effects never
// change what happens. Storage is fixed: emitting allocates nothing, and a full pool gives the
// oldest spark's slot to the newest.
//
// Sparks age and fall on unscaled time, so a hit's sparks keep their length in slow motion.

#include <array>
#include <cstddef>
#include <span>

#include "platform/core/world_system.h"
#include "platform/math/vec.h"

namespace dh {

class World;

struct Spark {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float life = 0;    // seconds
    float length = 0;  // metres of streak per m/s of speed
    float width = 0;   // metres
    Color colour;
};

struct GroundRing {
    Vec3 centre;
    float radius = 0;  // metres, to the ring's middle
    float width = 0;   // metres
    Color colour;
};

class EffectLayer final : public WorldSystem {
  public:
    static constexpr size_t kMaxSparks = 256;
    static constexpr size_t kMaxRings = 8;

    // The world's layer, added on first use; Find does not add one.
    static EffectLayer& Of(World& world);
    static EffectLayer* Find(World& world);

    // A spark at `position` that flies with `velocity`, pulled down by `gravity` m/s².
    void EmitSpark(const Spark& spark);
    float gravity = 9.0f;
    // The sparks alive now, in no particular order.
    std::span<const Spark> sparks() const { return {sparks_.data(), sparkCount_}; }

    // Rings are set afresh each frame by whoever shows them.
    void ClearRings() { ringCount_ = 0; }
    void AddRing(const GroundRing& ring);
    std::span<const GroundRing> rings() const { return {rings_.data(), ringCount_}; }

    // A tint that rises from the screen's edges over `edgeWidth` of the short side; strength 0 is
    // none, 1 is the colour's own alpha at the very edge.
    Color edgeColour{1, 0, 0, 1};
    float edgeStrength = 0;
    float edgeWidth = 0.2f;

    void AfterUpdate(World& world) override;
    // Ages the sparks by `seconds` (what the frame hook does with the unscaled frame time).
    void Advance(float seconds);

  private:
    std::array<Spark, kMaxSparks> sparks_{};
    size_t sparkCount_ = 0;
    size_t nextReplaced_ = 0;
    std::array<GroundRing, kMaxRings> rings_{};
    size_t ringCount_ = 0;
};

}  // namespace dh
