#pragma once
// How scripts name controls, and the simulator-only debug actions.

#include <string>
#include <string_view>

namespace dh {
class World;
}

namespace dh::sim {

struct ScriptAction;

// A short control name ("pause") to its object path; anything else is taken as a path.
std::string ResolveControl(std::string_view target);

// Carries out a debug action; false when the scene has nothing it can act on.
bool ApplyDebugAction(World& world, const ScriptAction& action);

}  // namespace dh::sim
