/*
 * Computes the pose of a figure from a state's name, its progress and a clock, keeping nothing
 * between calls, so the same inputs give the same pose. PoseFor maps the name to an action and
 * builds the breathing ready pose; the action's function then changes a copy of it or blends
 * through key poses made from it. Running starts from a ready pose of its own with the breath held
 * still. Angles are in degrees, and a joint that a key pose doesn't set keeps the value of the
 * pose it was copied from.
 */
#include "presentation/figure/figure_pose.h"

#include <algorithm>
#include <cmath>

namespace dh {

namespace {

using J = FigureJoint;
constexpr float kTwoPi = 6.28318531f;

// Starts and ends with no speed, so joined phases show no jerk: 0.25 gives 0.156, 0.5 gives 0.5.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
// 0 before `a`, 1 after `b`, eased between.
float Phase(float t, float a, float b) {
    // The lower limit on the span keeps an empty window from dividing by zero; it then acts as a
    // step at `a`.
    return Smooth((t - a) / std::max(b - a, 1e-4f));
}
// 0 → 1 → 0 over [0, 1].
float Arc(float t) {
    return std::sin(3.14159265f * std::clamp(t, 0.0f, 1.0f));
}

// Standing ready: sword forward and up, shield arm bent before the body.
FigurePose Ready(float clock) {
    FigurePose p;
    const float breathe = std::sin(clock * kTwoPi / 3.2f);
    p[J::OffsetY] = 0.008f * breathe;
    // Torso and head take opposite shares of the breath: their sum stays 4 - 2 = 2 degrees, so the
    // head holds level while the chest moves.
    p[J::TorsoPitch] = 4 + 1.5f * breathe;
    p[J::HeadPitch] = -2 - 1.5f * breathe;
    p[J::RightArmPitch] = 22;
    p[J::RightArmRoll] = 12;
    p[J::RightElbow] = 55;
    p[J::RightWrist] = 100;
    p[J::LeftArmPitch] = 30;
    p[J::LeftArmRoll] = 8;
    p[J::LeftElbow] = 70;
    p[J::RightHip] = 6;
    p[J::RightKnee] = 10;
    p[J::LeftHip] = -4;
    p[J::LeftKnee] = 8;
    p[J::Crouch] = 0.12f + 0.02f * breathe;
    return p;
}

FigurePose Run(float t) {
    // Uses clock 0 so that breathing doesn't leak into the stride. All motion below comes from one
    // full sine cycle, so t = 1 joins t = 0 without a jump.
    FigurePose p = Ready(0);
    const float a = kTwoPi * t;
    const float s = std::sin(a), c = std::cos(a);
    // The absolute value gives two bobs per cycle, one for each step, between -0.02 and 0.03.
    p[J::OffsetY] = 0.05f * std::abs(s) - 0.02f;
    p[J::TorsoPitch] = 14;
    p[J::TorsoYaw] = 8 * s;
    p[J::RightHip] = 38 * s;
    p[J::LeftHip] = -38 * s;
    // The knee folds to 70 degrees as its leg swings forward through the middle and stays at 15
    // while the leg goes back. The left leg does the same half a cycle later.
    p[J::RightKnee] = 15 + 55 * std::max(0.0f, c);
    p[J::LeftKnee] = 15 + 55 * std::max(0.0f, -c);
    p[J::RightArmPitch] = 25 - 22 * s;
    p[J::LeftArmPitch] = 30 + 18 * s;
    p[J::Crouch] = 0.05f;
    return p;
}

// A swing from a wound-up pose through the blow to a follow-through, back to ready at the end.
struct Swing {
    FigurePose windup, blow, follow;
};

// With the window 0.25 to 0.65, the wind-up ends at 0.25, the blow lands at 0.45, the
// follow-through ends at 0.65 and the return runs from 0.7 to 1. The phases follow one another
// without overlap, so each blend starts from a finished key pose. Changing the order of the blends
// would let an earlier pose cover a later one.
FigurePose Strike(const Swing& s, const FigurePose& ready, float t, StrikeWindow w) {
    const float up = Phase(t, 0, w.from);
    const float hit = Phase(t, w.from, w.from + (w.to - w.from) * 0.5f);
    const float through = Phase(t, w.from + (w.to - w.from) * 0.5f, w.to);
    const float back = Phase(t, std::max(w.to, 0.7f), 1);
    FigurePose p = BlendPoses(ready, s.windup, up);
    p = BlendPoses(p, s.blow, hit);
    p = BlendPoses(p, s.follow, through);
    return BlendPoses(p, ready, back);
}

Swing Swing1(const FigurePose& r) {  // right to left, flat
    // Each key is copied from the one before it, so only the joints that move are listed. The
    // follow-through, for example, keeps the blow's wrist and its step forward.
    Swing s{r, r, r};
    s.windup[J::TorsoYaw] = 45;
    s.windup[J::RightArmPitch] = 70;
    s.windup[J::RightArmRoll] = 65;
    s.windup[J::RightElbow] = 45;
    s.windup[J::RightWrist] = 25;
    s.blow = s.windup;
    s.blow[J::TorsoYaw] = -15;
    s.blow[J::RightArmPitch] = 88;
    s.blow[J::RightArmRoll] = 10;
    s.blow[J::RightElbow] = 5;
    s.blow[J::RightWrist] = 8;
    s.blow[J::OffsetZ] = 0.18f;
    s.follow = s.blow;
    s.follow[J::TorsoYaw] = -45;
    s.follow[J::RightArmPitch] = 75;
    s.follow[J::RightArmRoll] = -40;
    s.follow[J::RightElbow] = 25;
    return s;
}

Swing Swing2(const FigurePose& r) {  // left to right, backhand and rising
    Swing s{r, r, r};
    // Winds up with the torso at -45, where Swing1's follow-through leaves it, and uncoils the
    // other way.
    s.windup[J::TorsoYaw] = -45;
    s.windup[J::RightArmPitch] = 55;
    s.windup[J::RightArmRoll] = -45;
    s.windup[J::RightElbow] = 70;
    s.windup[J::RightWrist] = 30;
    s.blow = s.windup;
    s.blow[J::TorsoYaw] = 20;
    s.blow[J::RightArmPitch] = 95;
    s.blow[J::RightArmRoll] = 20;
    s.blow[J::RightElbow] = 10;
    s.blow[J::RightWrist] = 10;
    s.blow[J::OffsetZ] = 0.15f;
    s.follow = s.blow;
    s.follow[J::TorsoYaw] = 50;
    s.follow[J::RightArmPitch] = 120;
    s.follow[J::RightArmRoll] = 60;
    return s;
}

Swing Swing3(const FigurePose& r) {  // overhead chop
    Swing s{r, r, r};
    s.windup[J::TorsoPitch] = -12;
    s.windup[J::RightArmPitch] = 165;
    s.windup[J::RightArmRoll] = 15;
    s.windup[J::RightElbow] = 50;
    s.windup[J::RightWrist] = 20;
    // Never set again, so the shield arm stays raised through the chop until the return to ready.
    s.windup[J::LeftArmPitch] = 60;
    s.blow = s.windup;
    s.blow[J::TorsoPitch] = 28;
    s.blow[J::RightArmPitch] = 70;
    s.blow[J::RightElbow] = 0;
    s.blow[J::RightWrist] = 5;
    s.blow[J::OffsetZ] = 0.25f;
    s.blow[J::Crouch] = 0.4f;
    s.blow[J::RightHip] = 30;
    s.blow[J::LeftHip] = -20;
    s.follow = s.blow;
    s.follow[J::RightArmPitch] = 35;
    s.follow[J::TorsoPitch] = 32;
    return s;
}

FigurePose Kick(const FigurePose& r, float t) {
    FigurePose chamber = r, out = r;
    chamber[J::RightHip] = 75;
    chamber[J::RightKnee] = 95;
    chamber[J::TorsoPitch] = -10;
    chamber[J::LeftArmRoll] = 30;
    chamber[J::RightArmRoll] = 35;
    out = chamber;
    out[J::RightHip] = 88;
    out[J::RightKnee] = 4;
    out[J::TorsoPitch] = -22;
    out[J::OffsetZ] = 0.08f;
    // The leg folds by 0.28, is out by 0.42, holds until 0.6 and goes back through the folded pose
    // before coming down. These times are separate from the window StrikeWindowOf gives for a
    // kick, so changing one doesn't move the other.
    FigurePose p = BlendPoses(r, chamber, Phase(t, 0, 0.28f));
    p = BlendPoses(p, out, Phase(t, 0.28f, 0.42f));
    p = BlendPoses(p, chamber, Phase(t, 0.6f, 0.75f));
    return BlendPoses(p, r, Phase(t, 0.75f, 1));
}

// Sets torso, head and crouch to fixed values, which hides most of the breathing; only the small
// vertical bob of the ready pose remains.
FigurePose Guard(const FigurePose& r) {
    FigurePose p = r;
    p[J::LeftArmPitch] = 78;
    p[J::LeftArmRoll] = -5;
    p[J::LeftElbow] = 85;
    p[J::RightArmPitch] = 10;
    p[J::RightArmRoll] = 25;
    p[J::RightElbow] = 80;
    p[J::RightWrist] = 110;
    p[J::TorsoPitch] = 12;
    p[J::Crouch] = 0.45f;
    p[J::RightHip] = 18;
    p[J::LeftHip] = -10;
    p[J::HeadPitch] = -8;
    return p;
}

FigurePose Flinch(const FigurePose& r, float t, float strength) {
    FigurePose p = r;
    // Runs 1.4 times faster than the state: the recoil peaks near t = 0.36 and is over by 0.71.
    // `strength` scales the torso, head, body and push back, but not the arms or the crouch.
    const float a = Arc(std::min(1.0f, t * 1.4f));
    p[J::TorsoPitch] -= 24 * strength * a;
    p[J::HeadPitch] -= 25 * strength * a;
    p[J::BodyPitch] = -6 * strength * a;
    p[J::OffsetZ] = -0.12f * strength * a;
    p[J::RightArmRoll] += 30 * a;
    p[J::LeftArmRoll] += 30 * a;
    p[J::LeftArmPitch] -= 20 * a;
    p[J::Crouch] = 0.12f + 0.3f * a;
    return p;
}

FigurePose Dodge(const FigurePose& r, float t) {
    FigurePose p = r;
    // One cycle sways to one side and then to the other. The absolute value in the crouch makes
    // the figure sink equally on both sides.
    const float s = std::sin(kTwoPi * t);
    p[J::OffsetX] = 0.35f * s;
    p[J::BodyRoll] = -14 * s;
    p[J::TorsoRoll] = -10 * s;
    p[J::Crouch] = 0.35f + 0.15f * std::abs(s);
    p[J::RightHip] = 10 + 20 * s;
    p[J::LeftHip] = 10 - 20 * s;
    return p;
}

// Knees give, the body topples backwards under gravity, bumps once on the floor and lies still.
FigurePose Fall(const FigurePose& r, float t) {
    FigurePose lie = r;
    lie[J::BodyPitch] = -90;
    lie[J::Lift] = 0.13f;
    lie[J::Crouch] = 0;
    lie[J::TorsoPitch] = 0;
    lie[J::HeadPitch] = 10;
    lie[J::RightArmPitch] = 150;
    lie[J::RightArmRoll] = 40;
    lie[J::RightElbow] = 20;
    lie[J::RightWrist] = 10;
    lie[J::LeftArmPitch] = 140;
    lie[J::LeftArmRoll] = 50;
    lie[J::LeftElbow] = 30;
    lie[J::RightHip] = 5;
    lie[J::RightKnee] = 15;
    lie[J::LeftHip] = -10;
    lie[J::LeftKnee] = 30;
    // A flinch frozen near its peak, since 0.4 * 1.4 = 0.56, with the knees then bent much
    // further.
    FigurePose buckle = Flinch(r, 0.4f, 1.2f);
    buckle[J::Crouch] = 0.8f;
    const float k = Phase(t, 0, 0.08f);
    // A fall of a third of a second, speeding up: the last part of the drop is the fastest.
    const float drop = std::clamp((t - 0.06f) / 0.2f, 0.0f, 1.0f);
    FigurePose p = BlendPoses(r, buckle, k);
    // Squaring gives steady acceleration: halfway through the drop, at t = 0.16, only a quarter of
    // the way to the floor is covered.
    p = BlendPoses(p, lie, drop * drop);
    // Begins as the drop ends at 0.26 and is over by 0.34, tipping the body from -90 to -84 and
    // back.
    const float bounce = Arc(std::clamp((t - 0.26f) / 0.08f, 0.0f, 1.0f));
    p[J::BodyPitch] += 6 * bounce;
    return p;
}

}  // namespace

// Blends joint by joint in a straight line and never goes past either pose. Angles are treated as
// plain numbers with no wrap-around, so going from 10 to 350 would pass through 180.
FigurePose BlendPoses(const FigurePose& a, const FigurePose& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    FigurePose out;
    for (size_t i = 0; i < out.v.size(); ++i) out.v[i] = a.v[i] + (b.v[i] - a.v[i]) * t;
    return out;
}

// Several names can share one action. A name not listed, including an empty one, gives Idle
// instead of an error.
FigureAction ActionOf(std::string_view s) {
    if (s == "Run") return FigureAction::Run;
    if (s == "Attack1" || s == "Strike1") return FigureAction::Strike1;
    if (s == "Attack2" || s == "Strike2") return FigureAction::Strike2;
    if (s == "Attack3" || s == "Strike3") return FigureAction::Strike3;
    if (s == "Kick") return FigureAction::Kick;
    if (s == "Defense" || s == "Block") return FigureAction::Guard;
    if (s == "ShieldHit") return FigureAction::GuardHit;
    if (s == "Hit") return FigureAction::Flinch;
    if (s == "Kicked") return FigureAction::Kicked;
    if (s == "Dodge") return FigureAction::Dodge;
    if (s == "Death") return FigureAction::Fall;
    return FigureAction::Idle;
}

bool IsStrike(FigureAction a) {
    return a == FigureAction::Strike1 || a == FigureAction::Strike2 || a == FigureAction::Strike3;
}

// Takes the name and not the action because Attack1 and Strike1 share a swing but differ in
// timing. Any name not listed gets the last window, even one that is no strike.
StrikeWindow StrikeWindowOf(std::string_view s) {
    if (s == "Attack1") return {0.25f, 0.65f};
    if (s == "Attack2") return {0.2f, 0.6f};
    if (s == "Attack3") return {0.3f, 0.65f};
    if (s == "Strike3") return {0.4f, 0.7f};
    if (s == "Kick") return {0.3f, 0.6f};
    return {0.35f, 0.65f};  // the enemies' first two strikes
}

FigurePose PoseFor(std::string_view state, float t, float clock) {
    const FigurePose ready = Ready(clock);
    const float once = std::clamp(t, 0.0f, 1.0f);
    // Keeps only the fraction, so 2.3 becomes 0.3 and cyclic states may count on past 1. One-shot
    // states use the clamped value and hold their last pose.
    const float loop = t - std::floor(t);
    switch (ActionOf(state)) {
        case FigureAction::Idle:
            return ready;
        case FigureAction::Run:
            return Run(loop);
        case FigureAction::Strike1:
            return Strike(Swing1(ready), ready, once, StrikeWindowOf(state));
        case FigureAction::Strike2:
            return Strike(Swing2(ready), ready, once, StrikeWindowOf(state));
        case FigureAction::Strike3:
            return Strike(Swing3(ready), ready, once, StrikeWindowOf(state));
        case FigureAction::Kick:
            return Kick(ready, once);
        case FigureAction::Guard:
            // Phase clamps, so the raw `t` will do: the guard is up by 0.25 and holds for as long
            // as the state lasts.
            return BlendPoses(ready, Guard(ready), Phase(t, 0, 0.25f));
        case FigureAction::GuardHit: {
            // Starts in the full guard with no blend, as the shield is already up, and is back in
            // it at t = 1.
            FigurePose p = Guard(ready);
            const float a = Arc(once);
            p[J::OffsetZ] = -0.12f * a;
            p[J::TorsoPitch] -= 10 * a;
            return p;
        }
        case FigureAction::Flinch:
            return Flinch(ready, once, 1);
        case FigureAction::Kicked:
            return Flinch(ready, once, 1.8f);
        case FigureAction::Dodge:
            return Dodge(ready, loop);
        case FigureAction::Fall:
            return Fall(ready, t);
    }
    return ready;
}

}  // namespace dh
