/*
 * Turns each reported hit into brief visual effects. The entry points emit sparks at once and only
 * set timers for the camera shake, the edge pulse and the bar shake; Update then advances those
 * timers on unscaled time and writes the results to the shake mount, the effect layer and the
 * health bar. Each timed effect writes its rest value once when it ends and then leaves its target
 * alone. Reduced motion is checked when an effect starts, so switching it on does not cut short
 * one already running.
 */
#include "presentation/hit_feedback.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/camera.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/capsule_collider.h"
#include "platform/prefs/key_value_store.h"
#include "platform/render/effect_layer.h"
#include "platform/ui/rect_transform.h"
#include "presentation/game_ui_manager.h"
#include "presentation/progress_bar.h"

namespace dh {

namespace {

constexpr float kTau = 6.2831853f;
// Where on a fighter a blow is shown when the blade tells nothing better: about the chest.
constexpr float kChestHeight = 1.15f;
// An edge pulse rises this fast, then fades over the rest of its time.
constexpr float kEdgeRiseSeconds = 0.06f;
constexpr float kFanHalfAngle = 1.9f;  // radians either side of straight up

// The point of a blade's volume nearest to `target`, else the blade object's own position.
Vec3 BladePointNear(const SceneObject& blade, Vec3 target) {
    const CapsuleCollider* capsule = blade.GetComponent<CapsuleCollider>();
    const Transform& t = blade.transform();
    if (!capsule) return t.position();
    const Vec3 axis = capsule->direction.value() == CapsuleAxis::X   ? Vec3::Right()
                      : capsule->direction.value() == CapsuleAxis::Y ? Vec3::Up()
                                                                     : Vec3::Forward();
    // The blade is treated as a line over the capsule's height, without its radius. Both ends go
    // through the transform, so the blade's current place and rotation count.
    const Vec3 half = axis * (capsule->height.value() * 0.5f);
    const Vec3 a = t.TransformPoint(capsule->center.value() - half);
    const Vec3 b = t.TransformPoint(capsule->center.value() + half);
    const Vec3 ab = b - a;
    const float lengthSquared = ab.LengthSquared();
    // The target is projected onto the line from a to b and held between its ends: 0 is a, 1 is b,
    // and a target level with a point 30% of the way gives 0.3. A capsule of almost no length uses
    // a, which avoids dividing by nearly zero.
    const float along = lengthSquared > 1e-8f ? Clamp01(Dot(target - a, ab) / lengthSquared) : 0;
    return a + ab * along;
}

// Half way between a blade and the body it meets, at the blade's height within the body's.
Vec3 ContactPoint(const SceneObject& blade, const SceneObject& body, Vec3& away) {
    const Vec3 feet = body.transform().position();
    const Vec3 chest = feet + Vec3::Up() * kChestHeight;
    const Vec3 onBlade = BladePointNear(blade, chest);
    // Between 0.5 and 1.9 m above the feet the point keeps the blade's height. A blade point 2.5 m
    // up is averaged with the limit of 1.9 and gives 2.2. Sideways the point lies half way to the
    // body's middle.
    Vec3 point =
        (onBlade + Vec3{chest.x, std::clamp(onBlade.y, feet.y + 0.5f, feet.y + 1.9f), chest.z}) * 0.5f;
    away = Flat(point - chest);
    const float length = away.Length();
    // When the point is on the body's axis there is no direction to normalise. Zero is a valid
    // answer here: Sparks then fans out without a push to one side.
    away = length > 1e-4f ? away / length : Vec3::Zero();
    return point;
}

}  // namespace

void HitFeedback::Awake() {
    RegisterInstance(this);
}

void HitFeedback::Start() {
    Camera* camera = Camera::main(world());
    SceneObject* mount = shakeMount.Get();
    if (camera && mount) camera->viewPoint = ObjectRef(mount);
    // Copied once at the start, so a later change to feel.sparks.gravity does not reach the layer.
    EffectLayer::Of(world()).gravity = feel.sparks.gravity;
    if (GameUIManager* ui = GameUIManager::Instance(world()))
        if (ProgressBar* bar = ui->healthBar.Get()) bar_ = bar->gameObject().GetComponent<RectTransform>();
}

bool HitFeedback::ReducedMotion() const {
    return world().prefs().GetInt(BattleFeel::kReducedMotionSetting, 0) == 1;
}

// Each call moves noise_ on. It must start from a value other than 0, since xorshift turns 0 into
// 0 forever; from any other start it never reaches 0.
float HitFeedback::Unit() {
    // xorshift32: the world's random source is the game's, and must not move for a spark.
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    // The upper 24 bits are divided by 2^24. A float holds 24 bits exactly, so the result can be 0
    // but never rounds up to 1.
    return static_cast<float>(noise_ >> 8) / 16777216.0f;
}

void HitFeedback::Sparks(const SparkBurstFeel& burst, Vec3 at, Vec3 away) {
    if (!feel.sparks.enabled || burst.count <= 0) return;
    EffectLayer& layer = EffectLayer::Of(world());
    // A fan across the view, mostly upwards and a little away from the body: sparks flying at the
    // camera would all draw on one spot.
    Vec3 right = Vec3::Right(), up = Vec3::Up();
    if (const Camera* camera = Camera::main(world())) {
        right = camera->transform().right();
        up = camera->transform().up();
    }
    for (int32_t i = 0; i < burst.count; ++i) {
        // A draw of 0.5 points straight up, and the ends of the range lie 1.9 radians, about 109
        // degrees, to either side, so the outermost sparks set off slightly downwards.
        const float angle = (Unit() * 2 - 1) * kFanHalfAngle;
        Vec3 direction = right * std::sin(angle) + up * std::cos(angle) + away * 0.35f;
        direction.y += (Unit() - 0.5f) * 0.4f;
        // Normalised after the push and the jitter, so those two change where a spark goes but not
        // how fast; speed comes from the burst's range alone.
        const float length = direction.Length();
        direction = length > 1e-4f ? direction / length : Vec3::Up();
        Spark s;
        s.position = at;
        s.velocity = direction * Lerp(burst.speedMin, burst.speedMax, Unit());
        s.life = Lerp(burst.lifeMin, burst.lifeMax, Unit());
        s.length = burst.streak;
        s.width = burst.width;
        s.colour = burst.colour;
        layer.EmitSpark(s);
    }
}

void HitFeedback::Shake(const ShakeFeel& shake) {
    if (!feel.cameraShake.enabled || ReducedMotion() || !shakeMount) return;
    // A stronger shake takes over a weaker one still running; a weaker one leaves it be.
    const float left = shakeLeft() > 0 ? shakeAmplitude_ * (1 - shakeAge_ / shakeSeconds_) : 0;
    // What is left is counted as a linear fade, while Update draws a quadratic one. A shake of 0.1
    // at half its time counts as 0.05 here, so a new one of 0.04 is dropped and one of 0.05 takes
    // over.
    if (left > shake.amplitude) return;
    shakeAge_ = 0;
    shakeSeconds_ = shake.seconds;
    shakeAmplitude_ = shake.amplitude;
    shakeFrequency_ = shake.frequency;
    // A random phase keeps repeated hits from jolting the view the same way each time.
    shakePhase_ = Unit() * kTau;
}

void HitFeedback::BlowLanded(const SceneObject& blade, const SceneObject& body, bool killing) {
    Vec3 away;
    const Vec3 at = ContactPoint(blade, body, away);
    Sparks(feel.sparks.landed, at, away);
    Shake(killing ? feel.cameraShake.heavy : feel.cameraShake.light);
}

void HitFeedback::PlayerHurt(const SceneObject& blade, const SceneObject& body) {
    Vec3 away;
    const Vec3 at = ContactPoint(blade, body, away);
    Sparks(feel.sparks.landed, at, away);
    Shake(feel.cameraShake.heavy);
    // Sparks fly even with reduced motion, and Shake has already made this check for itself. What
    // follows is the edge pulse and the bar shake.
    if (ReducedMotion()) return;
    if (feel.hurtEdge.enabled) {
        edgeAge_ = 0;
        edgeOn_ = true;
    }
    if (feel.barShake.enabled) {
        RectTransform* bar = bar_.Get();
        // The rest place is read only when no shake is running. During one, anchoredPosition
        // includes the shake's offset, and saving that would leave the bar displaced for good.
        if (bar && !barShaking_) barRest_ = bar->anchoredPosition;
        barShaking_ = bar != nullptr;
        barAge_ = 0;
    }
}

void HitFeedback::BlowBlocked(const SceneObject& blade, const SceneObject& shield) {
    const Vec3 centre = shield.transform().position();
    const Vec3 onBlade = BladePointNear(blade, centre);
    Vec3 away = Flat(onBlade - centre);
    const float length = away.Length();
    away = length > 1e-4f ? away / length : Vec3::Zero();
    // The shield's own position takes the place of the chest, and the sparks start half way
    // between it and the nearest point of the blade, with no limit on height.
    Sparks(feel.sparks.blocked, (centre + onBlade) * 0.5f, away);
    Shake(feel.cameraShake.light);
}

void HitFeedback::KickLanded() {
    Shake(feel.cameraShake.light);
}

void HitFeedback::OnDestroy() {
    if (EffectLayer* layer = EffectLayer::Find(world())) layer->edgeStrength = 0;
}

void HitFeedback::Update() {
    const float dt = world().time().unscaledDeltaTime();
    if (shakeSeconds_ > 0) {
        shakeAge_ += dt;
        Vec3 offset;
        if (shakeAge_ < shakeSeconds_) {
            // Two unrelated sines across the view, fading out quadratically: a jolt, not a sway.
            const float fade = 1 - shakeAge_ / shakeSeconds_;
            // Half way through, fade is 0.5 and a is a quarter of the full amplitude.
            const float a = shakeAmplitude_ * fade * fade;
            const float w = kTau * shakeFrequency_ * shakeAge_ + shakePhase_;
            offset = {a * std::sin(w), a * 0.75f * std::sin(1.37f * w + 1.1f), 0};
        } else {
            // A positive shakeSeconds_ is what marks a running shake. Clearing both fields brings
            // shakeLeft() to 0, and the untouched offset below puts the mount back in this same
            // frame.
            shakeSeconds_ = shakeAge_ = 0;
        }
        if (SceneObject* mount = shakeMount.Get()) mount->transform().SetLocalPosition(offset);
    }
    if (edgeOn_) {
        edgeAge_ += dt;
        const float seconds = feel.hurtEdge.seconds;
        if (edgeAge_ >= seconds) {
            edgeOn_ = false;
            edgeStrength_ = 0;
        } else if (edgeAge_ < kEdgeRiseSeconds) {
            // A straight climb from 0: after 0.03 s the pulse is at half its peak.
            edgeStrength_ = feel.hurtEdge.peak * edgeAge_ / kEdgeRiseSeconds;
        } else {
            // With a pulse of 0.46 s, the fade is 0.5 at 0.26 s and the strength a quarter of the
            // peak. The lower bound keeps the divisor away from zero when the pulse barely
            // outlasts its rise.
            const float fade =
                1 - (edgeAge_ - kEdgeRiseSeconds) / std::max(0.01f, seconds - kEdgeRiseSeconds);
            edgeStrength_ = feel.hurtEdge.peak * fade * fade;
        }
        EffectLayer& layer = EffectLayer::Of(world());
        layer.edgeColour = feel.hurtEdge.colour;
        layer.edgeWidth = feel.hurtEdge.width;
        layer.edgeStrength = edgeStrength_;
    }
    if (barShaking_) {
        barAge_ += dt;
        RectTransform* bar = bar_.Get();
        if (!bar || barAge_ >= feel.barShake.seconds) {
            // Set back to the saved place exactly, so repeated shakes add up no drift.
            if (bar) bar->anchoredPosition = barRest_;
            barShaking_ = false;
        } else {
            const float fade = 1 - barAge_ / feel.barShake.seconds;
            // Both sines start at 0, so the bar leaves its rest place without a jump.
            const float w = kTau * feel.barShake.frequency * barAge_;
            bar->anchoredPosition =
                barRest_ + Vec2{feel.barShake.amplitude * fade * std::sin(w),
                                0.4f * feel.barShake.amplitude * fade * std::sin(1.7f * w)};
        }
    }
}

}  // namespace dh
