#pragma once
// Short names for the interface controls that scripts and tools drive ("pause", "attack"), each
// standing for the control's object path in the scene that shows it.

#include <string_view>

namespace dh {

// The object path of a named control; empty when the name is not known.
std::string_view ControlPath(std::string_view shortName);

}  // namespace dh
