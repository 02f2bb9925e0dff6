/*
 * Moves a shape through obstacles with one running offset: each step adds its share of the motion,
 * then up to four rounds push the offset out of what it overlaps. Each push also sets a collision
 * flag by its normal's direction. The final offset, pushes included, is the displacement.
 */
#include "platform/physics/internal/capsule_slide.h"

#include <algorithm>

#include "platform/physics/internal/shape_overlap.h"

namespace dh {

namespace {
constexpr int kMaxSteps = 64;
constexpr int kPushRounds = 4;
constexpr float kMinStepLength = 0.02f;
constexpr float kIgnoredDepth = 1e-5f;
// Contact normals steeper than this count as ground below or a ceiling above.
constexpr float kFloorNormalY = 0.7f;

// Tries Flat(motion) first, then the full motion, then Right(), so even a zero motion yields a
// direction.
Vec3 FallbackNormal(Vec3 motion) {
    Vec3 n = -Flat(motion).Normalized();
    if (n.LengthSquared() == 0) n = -motion.Normalized();
    if (n.LengthSquared() == 0) n = Vec3::Right();
    return n;
}
}  // namespace

SlideResult SlideCapsule(const WorldShape& mover, Vec3 motion, std::span<const WorldShape> obstacles) {
    SlideResult result;
    if (!IsFinite(motion) || !mover.IsFinite()) return result;
    float length = motion.Length();
    float maxStep = std::max(0.25f * mover.radius, kMinStepLength);
    // Clamped as a float: a huge (finite) motion must not overflow the conversion.
    int steps = int(std::clamp(std::ceil(length / maxStep), 1.0f, float(kMaxSteps)));
    // With radius 0.4 the step limit is 0.1, so a motion of 0.95 takes 10 steps of 0.095. A zero
    // motion still takes one step, which resolves overlaps.
    Vec3 step = motion / float(steps);
    Vec3 fallback = FallbackNormal(motion);

    Vec3 offset;
    for (int s = 0; s < steps; ++s) {
        offset += step;
        for (int round = 0; round < kPushRounds; ++round) {
            bool pushed = false;
            for (const WorldShape& obstacle : obstacles) {
                // The offset already holds earlier pushes, so obstacle order matters.
                Penetration p = PenetrationOf(mover.Moved(offset), obstacle, fallback);
                if (!p.hit || p.depth <= kIgnoredDepth) continue;
                offset += p.normal * p.depth;
                pushed = true;
                if (p.normal.y > kFloorNormalY)
                    result.flags |= CollisionFlags::Below;
                else if (p.normal.y < -kFloorNormalY)
                    result.flags |= CollisionFlags::Above;
                else
                    result.flags |= CollisionFlags::Sides;
            }
            if (!pushed) break;
        }
    }
    result.displacement = offset;
    return result;
}

}  // namespace dh
