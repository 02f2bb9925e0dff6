#pragma once
// Where an installed program finds its data: beside itself, in ../share/duelhall/ (as
// `cmake --install` lays it out), else where the build tree keeps it.

#include <string>

namespace dh {

// "<folder of this program>/../share/duelhall/<relative>" when that exists, else `fallback`.
std::string InstalledDataPath(const std::string& relative, const std::string& fallback);

}  // namespace dh
