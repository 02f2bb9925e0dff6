/*
 * Works out a whole-body pose from the animator's current state and its progress through it.
 * Blows, hits and dodges rise and fall back along half a sine wave, while guard and death hold
 * their pose. Nothing is stored between calls, so the same state and time give the same pose.
 */
#include "desktop_pose.h"

#include <cmath>
#include <string_view>

#include "platform/anim/animator.h"
#include "platform/core/scene_object.h"
#include "platform/render/mesh_renderer.h"

namespace dh {

namespace {

constexpr float kHalfTurn = 3.14159265f;

// 0 → 1 → 0 over a state, the shape of a blow.
float Arc(float t) { return std::sin(kHalfTurn * std::fmod(std::max(t, 0.0f), 1.0f)); }

}  // namespace

// Returns false for a mesh without an animator above it and for states not listed. Meshes under
// one animator share its pivot, so they turn as one body.
bool CharacterPoses::PoseOf(const MeshRenderer& renderer, gl::DrawPose& pose) {
    const Animator* animator = renderer.gameObject().GetComponentInParent<Animator>();
    if (!animator) return false;
    const Transform& root = animator->transform();
    const std::string_view state = animator->CurrentStateName(0);
    const float t = animator->NormalizedTime(0);
    const Quat facing = root.rotation();
    // The character's own axes, so that leaning and recoiling follow the way it faces.
    const Vec3 right = facing * Vec3::Right(), forward = facing * Vec3::Forward();
    pose.pivot = root.position();
    auto lean = [&](float degrees) { return Quat::AngleAxis(degrees, right); };
    if (state.starts_with("Attack")) {
        // The three strikes of a combo: right to left, left to right, then overhead.
        const float a = Arc(t);
        if (state == "Attack3") pose.rotation = lean(25 * a);
        else pose.rotation = Quat::AngleAxis((state == "Attack2" ? 55.0f : -55.0f) * a, Vec3::Up()) * lean(10 * a);
        // At half time the curve is 1: the full twist and 0.15 forward. At the end both are back
        // to 0.
        pose.offset = forward * (0.15f * a);
    } else if (state == "Kick") {
        pose.rotation = lean(-22 * Arc(t));
    } else if (state == "Defense") {
        pose.rotation = lean(10);
        pose.offset = {0, -0.08f, 0};
    } else if (state == "Hit" || state == "ShieldHit" || state == "Kicked") {
        const float a = Arc(t);
        pose.rotation = lean(-(state == "Kicked" ? 30.0f : 16.0f) * a);
        pose.offset = forward * (-0.2f * a);
    } else if (state == "Dodge") {
        pose.rotation = Quat::AngleAxis(25 * Arc(t), forward);
    } else if (state == "Death") {
        // Reaches 1 at 0.4 of the state and stays there, so the body does not rise again.
        const float fall = std::min(1.0f, std::max(t, 0.0f) * 2.5f);
        pose.rotation = lean(-85 * fall);
        pose.offset = {0, -0.5f * fall, 0};
    } else if (state == "Run") {
        pose.rotation = lean(7);
        // The absolute sine touches 0 at every quarter of the cycle, giving four bobs of 0.06
        // each.
        pose.offset = {0, 0.06f * std::abs(std::sin(2 * kHalfTurn * t * 2)), 0};
    } else {
        return false;
    }
    return true;
}

}  // namespace dh
