#include "platform/window/window_geometry.h"

#include <fstream>
#include <system_error>

namespace dh {

std::optional<WindowGeometry> LoadWindowGeometry(const std::filesystem::path& file) {
    std::ifstream in(file);
    WindowGeometry g;
    if (!(in >> g.x >> g.y >> g.width >> g.height)) return std::nullopt;
    // A size nobody can use (a damaged file, a window shrunk to nothing) is not restored.
    if (g.width < 160 || g.height < 120 || g.width > 16384 || g.height > 16384) return std::nullopt;
    return g;
}

bool SaveWindowGeometry(const std::filesystem::path& file, const WindowGeometry& g) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::trunc);
    out << g.x << ' ' << g.y << ' ' << g.width << ' ' << g.height << '\n';
    return static_cast<bool>(out.flush());
}

}  // namespace dh
