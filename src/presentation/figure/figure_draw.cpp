/*
 * Builds a figure as a chain of turns, each joint's rotation multiplied onto that of the part it
 * hangs from. DrawFigure works out both legs before drawing anything, because they decide how far
 * the pelvis is raised, and the torso, head, cape and arms are then placed from the raised pelvis.
 * Every shape passes through Emitter, which applies the white flash and drops absent pieces.
 * Nothing is kept between calls; the blade's position goes back to the caller through the anchors.
 */
#include "presentation/figure/figure_draw.h"

#include <algorithm>

namespace dh {

namespace {

using J = FigureJoint;

// With y up and z forward, a positive pitch tips an upright part forward but swings a hanging one
// back. That is why hips, arms and elbows are negated below and knees are not.
Quat Pitch(float deg) {
    return Quat::AngleAxis(deg, Vec3::Right());
}
Quat Yaw(float deg) {
    return Quat::AngleAxis(deg, Vec3::Up());
}
Quat Roll(float deg) {
    return Quat::AngleAxis(deg, Vec3::Forward());
}

// The result is opaque whatever the alpha of the two colours, and `t` is not limited here.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Rest proportions of a 1.8 m figure (metres); everything scales with the look's height.
constexpr float kHipHeight = 0.93f, kThigh = 0.44f, kShin = 0.44f;
constexpr float kTorso = 0.48f, kUpperArm = 0.3f, kForearm = 0.27f, kHeadRadius = 0.14f;

struct Emitter {
    DrawQueue& q;
    float flash;
    void Part(ShapeMesh mesh, Vec3 p, Quat r, Vec3 s, Color c, float glow = 0) const {
        // Mesh 0 means no piece, so a look can leave out a part without a test at each call.
        if (mesh == 0) return;
        // The glow is at least as strong as the flash, so a flashing part lights up as well as
        // turning white.
        q.Shape({mesh, p, r, s, flash > 0 ? Mix(c, Color::White(), flash) : c, std::max(glow, flash)});
    }
};

void Weapon(const Emitter& e, const FigureMeshes::Weapon& w, Vec3 p, Quat r, float k) {
    const Vec3 s{k, k, k};
    e.Part(w.blade, p, r, s, w.bladeColour);
    e.Part(w.hilt, p, r, s, w.hiltColour);
    // The marks are drawn at full glow, unlike the blade and hilt.
    e.Part(w.marks, p, r, s, w.markColour, 1);
}

}  // namespace

void DrawWeapon(DrawQueue& queue, const FigureMeshes& meshes, WeaponStyle style, Vec3 position, Quat rotation,
                float scale) {
    Weapon({queue, 0}, meshes.weapons[static_cast<size_t>(style)], position, rotation, scale);
}

void DrawFigure(DrawQueue& queue, const FigureMeshes& m, const FigureLook& look, const FigurePose& pose,
                Vec3 feet, Quat facing, const FigureTint& tint, FigureAnchors* anchors) {
    // Returning here leaves the caller's anchors as they were.
    if (!m.ready()) return;
    const Emitter e{queue, std::clamp(tint.flash, 0.0f, 1.0f)};
    const float k = look.height / 1.8f;
    // A little stockier than life, so a fighter reads on a phone's screen.
    const float w = look.width * 1.1f, bulk = look.bulk * 1.2f;

    // The whole body turns about the feet; the pelvis then moves within it.
    const Quat body = facing * Pitch(pose[J::BodyPitch]) * Roll(pose[J::BodyRoll]);
    const float crouch = std::clamp(pose[J::Crouch], 0.0f, 1.0f);
    const Vec3 pelvisLocal{pose[J::OffsetX], kHipHeight + pose[J::OffsetY] - crouch * 0.12f,
                           pose[J::OffsetZ]};
    // The pose's offsets turn with the body, but Lift is added straight up in the world, however
    // far the body leans.
    Vec3 pelvis = feet + body * (pelvisLocal * k) + Vec3{0, pose[J::Lift] * k, 0};
    // The twist is shared out: of 40 degrees the hips take 12 and the torso the other 28 on top of
    // them, 40 in all.
    const Quat hips = body * Yaw(pose[J::TorsoYaw] * 0.3f);
    const Quat torso =
        hips * Yaw(pose[J::TorsoYaw] * 0.7f) * Pitch(pose[J::TorsoPitch]) * Roll(pose[J::TorsoRoll]);

    const Color armsColour = look.bareArms ? look.skin : look.cloth;
    // Legs: crouching bends hips and knees. A lean or a roll about the feet would push a foot
    // into the floor, so the body is raised until the lower foot stands on it.
    struct Leg {
        Vec3 hip, knee, ankle;
        Quat thigh, shin, foot;
    } legs[2];
    float lowest = 1e9f;
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? 1.0f : -1.0f;
        // A full crouch adds 30 degrees at the hip and 55 at the knee, to go with the pelvis being
        // 0.12 lower.
        const float hipAngle = pose[side == 0 ? J::RightHip : J::LeftHip] + crouch * 30;
        const float kneeAngle = pose[side == 0 ? J::RightKnee : J::LeftKnee] + crouch * 55;
        Leg& l = legs[side];
        l.hip = pelvis + hips * (Vec3{sign * 0.095f * w, -0.03f, 0} * k);
        l.thigh = hips * Pitch(-hipAngle);
        l.knee = l.hip + l.thigh * (Vec3{0, -kThigh, 0} * k);
        l.shin = l.thigh * Pitch(kneeAngle);
        l.ankle = l.knee + l.shin * (Vec3{0, -kShin, 0} * k);
        // The foot takes back 0.3 of the knee's bend, and the limit of 60 keeps that to 18 degrees
        // at most.
        l.foot = l.shin * Pitch(-std::min(kneeAngle, 60.0f) * 0.3f);
        lowest = std::min(lowest, l.ankle.y);
    }
    // Standing straight at a scale of 1, the ankle is at 0.93 - 0.03 - 0.44 - 0.44 = 0.02, so the
    // body goes up by 0.015. The raise is never negative, so a figure in the air is not pulled
    // down to the floor.
    const float raise = std::max(0.0f, feet.y + 0.035f * k - lowest);
    pelvis.y += raise;
    for (Leg& l : legs) {
        // The joints were worked out from the pelvis before it was raised, so they need the same
        // shift or the legs would come away from the body.
        for (Vec3* p : {&l.hip, &l.knee, &l.ankle}) p->y += raise;
        e.Part(m.limb, l.hip, l.thigh, Vec3{0.075f * bulk, kThigh, 0.08f * bulk} * k, look.legs);
        e.Part(m.limb, l.knee, l.shin, Vec3{0.06f * bulk, kShin, 0.065f * bulk} * k, look.boots);
        e.Part(m.box, l.ankle + l.foot * (Vec3{0, -0.005f, 0.05f} * k), l.foot,
               Vec3{0.055f * bulk, 0.035f, 0.11f} * k, look.boots);
    }

    // Pelvis, belt, torso.
    e.Part(m.box, pelvis, hips, Vec3{0.16f * w, 0.085f, 0.11f * std::max(1.0f, bulk * 0.9f)} * k, look.cloth);
    const Vec3 waist = pelvis + hips * (Vec3{0, 0.06f, 0} * k);
    e.Part(m.box, waist, hips, Vec3{0.165f * w, 0.03f, 0.115f * std::max(1.0f, bulk * 0.9f)} * k, look.legs);
    e.Part(m.box, waist + hips * (Vec3{0, 0, 0.115f} * k), hips, Vec3{0.035f, 0.028f, 0.012f} * k, look.trim);
    // The lower limit on depth keeps a slight figure's chest from getting thinner than 0.12; only
    // the width narrows with the look.
    const float chestHalf = 0.2f * w, chestDepth = 0.12f * std::max(1.0f, bulk * 0.85f);
    e.Part(m.torso, waist, torso, Vec3{chestHalf, kTorso, chestDepth} * k,
           look.chestPlate ? look.armour : look.cloth);
    if (look.chestPlate) {
        // The tunic shows below the breastplate.
        e.Part(m.box, waist + torso * (Vec3{0, 0.02f, 0} * k), torso,
               Vec3{chestHalf * 0.76f, 0.045f, chestDepth * 0.84f} * k, look.cloth);
    }

    // Head.
    const Vec3 neck = waist + torso * (Vec3{0, kTorso, 0} * k);
    const Quat head = torso * Pitch(pose[J::HeadPitch]);
    const Vec3 headMiddle = neck + head * (Vec3{0, 0.04f + kHeadRadius, 0.01f} * k);
    e.Part(m.limb, neck + head * (Vec3{0, 0.06f, 0} * k), head, Vec3{0.05f, 0.07f, 0.05f} * k, look.skin);
    const float r = kHeadRadius * k;
    e.Part(m.ball, headMiddle, head, Vec3{r * 0.92f, r * 1.08f, r}, look.skin);
    // Head pieces are scaled by the head's radius alone, so their meshes are measured in head
    // radii.
    const FigureMeshes::Head& piece = m.heads[static_cast<size_t>(look.head)];
    const Vec3 unit{r, r, r};
    e.Part(piece.main, headMiddle, head, unit, look.head == HeadPiece::Hood ? look.capeColour : look.armour);
    e.Part(piece.accent, headMiddle, head, unit,
           look.head == HeadPiece::Horned ? Color::FromBytes(230, 220, 190, 255) : look.trim);
    e.Part(piece.dark, headMiddle, head, unit, Color::FromBytes(20, 18, 22, 255));

    // Cape: from the shoulders, swinging out behind as the body leans and runs.
    if (look.cape) {
        // The cape hangs 8 degrees out at rest. A torso pitch of 20 and an offset of 0.1 give 12 +
        // 8 + 6 = 26 degrees, and it stops at 50.
        const float lift =
            std::clamp(pose[J::TorsoPitch] * 0.6f + 8 + std::abs(pose[J::OffsetZ]) * 60, 0.0f, 50.0f);
        // Starts from the hips and adds only the torso's yaw, so the torso's pitch and roll reach
        // the cape through `lift` and its hanging point, not as turns of its own.
        const Quat cape = hips * Yaw(pose[J::TorsoYaw] * 0.7f) * Pitch(lift);
        e.Part(m.cape, neck + torso * (Vec3{0, -0.03f, -chestDepth - 0.02f} * k), cape,
               Vec3{chestHalf * 0.95f, 0.95f, 0.12f} * k, look.capeColour);
    }

    // Arms: the right holds the weapon, the left the shield.
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? 1.0f : -1.0f;
        const float pitch = pose[side == 0 ? J::RightArmPitch : J::LeftArmPitch];
        const float roll = pose[side == 0 ? J::RightArmRoll : J::LeftArmRoll];
        const float elbowAngle = pose[side == 0 ? J::RightElbow : J::LeftElbow];
        const Vec3 shoulder =
            waist + torso * (Vec3{sign * (chestHalf + 0.045f * bulk), kTorso - 0.07f, 0} * k);
        // The sign mirrors the roll, so a positive value takes either arm away from the body.
        const Quat upper = torso * Pitch(-pitch) * Roll(sign * roll);
        const Vec3 elbow = shoulder + upper * (Vec3{0, -kUpperArm, 0} * k);
        const Quat fore = upper * Pitch(-elbowAngle);
        const Vec3 hand = elbow + fore * (Vec3{0, -kForearm, 0} * k);
        e.Part(m.limb, shoulder, upper, Vec3{0.058f * bulk, kUpperArm, 0.06f * bulk} * k, armsColour);
        e.Part(m.limb, elbow, fore, Vec3{0.05f * bulk, kForearm, 0.052f * bulk} * k,
               look.bareArms ? look.skin : look.armour);
        e.Part(m.box, hand + fore * (Vec3{0, -0.02f, 0} * k), fore, Vec3{0.04f, 0.045f, 0.045f} * (k * bulk),
               look.bareArms ? look.skin : look.boots);
        if (look.pauldrons)
            e.Part(m.pauldron, shoulder + torso * (Vec3{sign * 0.02f, 0.02f, 0} * k),
                   torso * Roll(-sign * 18), Vec3{0.1f * bulk, 0.09f * bulk, 0.11f * bulk} * k, look.armour);
        if (side == 0) {
            // The blade runs along +z and the forearm along -y, so the 90 degrees line them up. A
            // wrist angle of 0 continues the forearm, and 90 sets the blade square to it.
            const Quat blade = fore * Pitch(90 - pose[J::RightWrist]);
            const FigureMeshes::Weapon& weapon = m.weapons[static_cast<size_t>(look.weapon)];
            Weapon(e, weapon, hand, blade, k);
            if (anchors) {
                // The trail starts 0.2 along the blade from the grip, not in the hand, and ends at
                // this weapon's own length. Both points include the raise and so match the blade
                // as drawn.
                anchors->bladeBase = hand + blade * Vec3{0, 0, 0.2f * k};
                anchors->bladeTip = hand + blade * Vec3{0, 0, weapon.bladeLength * k};
            }
        } else {
            // The shield goes where the forearm is, its face turned out from the chest.
            const FigureMeshes::Shield& shield = m.shields[static_cast<size_t>(look.shield)];
            const Quat faceOut = torso * Yaw(5) * Pitch(-4);
            // The shield sits at the middle of the forearm, pushed forward in the torso's frame so
            // that it keeps clear of the arm's own shapes.
            const Vec3 at = (elbow + hand) * 0.5f + torso * (Vec3{-0.02f, 0, 0.08f} * k);
            const Color face =
                tint.shieldFlash > 0
                    ? Mix(look.shieldColour, Color::FromBytes(255, 245, 200, 255), tint.shieldFlash)
                    : look.shieldColour;
            const float glow = std::max(tint.shieldFlash, 0.0f);
            // A stopped blow makes the shield flash and swell for a moment, so it reads at a distance.
            const float pop = k * (1 + 0.3f * std::clamp(tint.shieldFlash, 0.0f, 1.0f));
            e.Part(shield.face, at, faceOut, Vec3{pop, pop, pop}, face, glow);
            e.Part(shield.rim, at, faceOut, Vec3{pop, pop, pop}, look.trim, glow);
        }
    }
}

}  // namespace dh
