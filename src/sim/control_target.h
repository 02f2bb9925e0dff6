#pragma once
// How scripts name controls, what a touch there would reach, and the simulator-only debug actions.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/trace.h"
#include "platform/math/vec.h"

namespace dh {
class Enemy;
class World;
}  // namespace dh

namespace dh::sim {

struct ScriptAction;

// A short control name ("pause") to its object path; anything else is taken as a path.
std::string ResolveControl(std::string_view target);

// Adds to an input record what a finger going down at `screen` reaches: "reached" is the path of
// the control that gets the press, or null with a "note" saying why nothing does (an invisible
// control gets no touches, so a hidden button is not reached).
void NoteTouch(World& world, Vec2 screen, Trace::Record& record);

// The enemies a debug action will strike, found before anything happens so its input record can
// come first. Throws std::logic_error when the scene has no enemy roster and std::out_of_range
// for an index outside it.
std::vector<Ref<Enemy>> DebugKillTargets(const ScriptAction& action);
// A killing blow on each of them that is still alive, through its own damage path.
void StrikeKillingBlows(const std::vector<Ref<Enemy>>& targets);

}  // namespace dh::sim
