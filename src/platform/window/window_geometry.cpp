#include "platform/window/window_geometry.h"

#include <fstream>
#include <string>

#include "platform/prefs/durable_file.h"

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
    // Replaced whole and owner-only, as the saves are.
    const std::string text = std::to_string(g.x) + ' ' + std::to_string(g.y) + ' ' + std::to_string(g.width) +
                             ' ' + std::to_string(g.height) + '\n';
    return !WriteFileDurably(file, text);
}

}  // namespace dh
