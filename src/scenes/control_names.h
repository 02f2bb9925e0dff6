#pragma once
// Short names for the interface controls that scripts and tools drive ("pause", "attack"), each
// standing for the control's object path in the scene that shows it.

#include <string>
#include <string_view>
#include <vector>

namespace dh {

// The object path of a named control; empty when the name is not known. A copy: the named
// controls may be renamed by a builder on another thread meanwhile.
std::string ControlPath(std::string_view shortName);

// Every name ControlPath knows at this moment, the fixed ones first (for tools that list controls).
std::vector<std::string> ControlNames();

// Controls whose number and place come from data (the menu's "chapter:N", "level:N",
// "item:weapon:N", "item:skin:N") are named by the builder of their scene as it makes them. The
// names are shared by every world of the process (each builds the same scene from the same
// data); naming a control again replaces its path.
void NameControl(std::string_view shortName, std::string_view path);

}  // namespace dh
