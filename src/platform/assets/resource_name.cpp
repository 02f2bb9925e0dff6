#include "platform/assets/resource_name.h"

namespace dh {

bool IsValidResourceName(std::string_view name) {
    if (name.empty() || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    // A leading '/' shows up as an empty first part, so absolute names fail here too.
    while (true) {
        std::size_t slash = name.find('/');
        std::string_view part = name.substr(0, slash);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        name.remove_prefix(slash + 1);
    }
}

}  // namespace dh
