#pragma once
// A fighter's drawn pose as a few joint angles, worked out from the animation state the game runs
// and how far into it the fighter is. Only what is drawn: the game's rules read the state itself.
// Angles are in degrees; all values blend linearly, so a held pose can ease back to the live one.

#include <array>
#include <string_view>

namespace dh {

enum class FigureJoint {
    // The whole body about the feet (a fall, a dodge's lean) and the pelvis moved from its rest
    // place in the figure's own frame (x right, y up, z forward), in metres of a 1.8 m figure.
    BodyPitch,
    BodyRoll,
    OffsetX,
    OffsetY,
    OffsetZ,
    Crouch,
    // The whole body raised off the floor (a body lying on its back), in metres of a 1.8 m figure.
    Lift,
    // The spine about the pelvis: positive pitch leans forward, positive yaw turns right.
    TorsoPitch,
    TorsoYaw,
    TorsoRoll,
    HeadPitch,
    // Arms, right then left: pitch raises the arm forward, roll swings it out to its side, elbow
    // bends the forearm forward; wrist is the blade's angle from the forearm (0 along it).
    RightArmPitch,
    RightArmRoll,
    RightElbow,
    RightWrist,
    LeftArmPitch,
    LeftArmRoll,
    LeftElbow,
    // Legs: pitch swings the thigh forward, knee bends the shin back.
    RightHip,
    RightKnee,
    LeftHip,
    LeftKnee,
    Count
};

struct FigurePose {
    std::array<float, static_cast<size_t>(FigureJoint::Count)> v{};

    float& operator[](FigureJoint j) { return v[static_cast<size_t>(j)]; }
    float operator[](FigureJoint j) const { return v[static_cast<size_t>(j)]; }
};

// a at 0, b at 1.
FigurePose BlendPoses(const FigurePose& a, const FigurePose& b, float t);

// What the state shows; names from both fighters' animation graphs.
enum class FigureAction {
    Idle,
    Run,
    Strike1,
    Strike2,
    Strike3,
    Kick,
    Guard,
    GuardHit,
    Flinch,
    Kicked,
    Dodge,
    Fall
};
FigureAction ActionOf(std::string_view state);
bool IsStrike(FigureAction action);
// Where a strike's blade is live, as normalised times of its state (the graphs' collider events).
struct StrikeWindow {
    float from = 0, to = 0;
};
StrikeWindow StrikeWindowOf(std::string_view state);

// The pose `normalizedTime` into the state; `clock` (seconds) drives idle breathing.
FigurePose PoseFor(std::string_view state, float normalizedTime, float clock);

}  // namespace dh
