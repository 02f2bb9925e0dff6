#include "sim/control_target.h"

#include "sim/script.h"

namespace dh::sim {

std::string ResolveControl(std::string_view target) { return std::string(target); }

bool ApplyDebugAction(World&, const ScriptAction&) { return false; }

}  // namespace dh::sim
