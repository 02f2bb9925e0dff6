#include "platform/prefs/save_directory.h"

#include <cstdlib>
#include <string_view>

namespace dh {

std::filesystem::path SaveDirectoryFor(const char* xdgDataHome, const char* home) {
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / "duelhall";
    if (home != nullptr && !std::string_view(home).empty())
        return std::filesystem::path(home) / ".local" / "share" / "duelhall";
    return ".";
}

std::filesystem::path DefaultSaveDirectory() {
    return SaveDirectoryFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace dh
